#include "GameKeeper.h"
#include "History.h"
#include "PracticeStore.h"
#include "MainForm.h"
#include "PracticeWindow.h"
#include "StatisticsWindow.h"
#include "Strategy.h"
#include "TestSupport.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QRegularExpression>

#include <memory>

namespace {

// The Russian way of writing a chance, as the window shows it.
QString Percent(double chance)
{
    return QLocale().toString(100 * chance, 'f', 1);
}

QString AnswerText(bool right, const TStrategy& s, std::int32_t own, std::int32_t other, std::int32_t turn)
{
    return QStringLiteral("%1. Бросить — %2 %, передать — %3 %.")
        .arg(right ? QStringLiteral("Верно") : QStringLiteral("Неверно"), Percent(s.ThrowChance(own, other, turn)),
             Percent(s.PassChance(own, other, turn)));
}

// Forgets every game and the practice, as the statistics' button does.
[[nodiscard]] bool ClearHistory()
{
    THistory history;
    return history.Ensure() && history.Clear() && TPracticeStore(history.Store()).Save({});
}


} // namespace

// The practice window opened from the game, played through its real keys and buttons.
class TestPracticeWindow : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openedFromTheGameMenu();
    void deliberateMistakesArePractised();
    void thePracticeIsKeptBetweenRuns();
    void withoutMistakesPositionsAreDrawn();
    void clearingTheHistoryClearsThePractice();
    void withoutAHistoryThisRunsGamesArePractised();

private:
    // A game between two people in the shown window: the Player and then the
    // Partner each pass with 6 in the turn, both mistakes; then the Player
    // gives up. False if the window never became active or the game went
    // otherwise.
    [[nodiscard]] bool PlayWithMistakes(TMainForm& form);
    // Opens the practice from the game's window, ready and active. False if
    // it never came so far.
    [[nodiscard]] bool Open(TMainForm& form);

    std::unique_ptr<TStrategy> Strategy;
};

void TestPracticeWindow::initTestCase()
{
    Strategy = std::make_unique<TStrategy>(FinishScores);
}

void TestPracticeWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Every test begins with an empty history: the file is shared by the process.
    QVERIFY(ClearHistory());
}

void TestPracticeWindow::cleanup()
{
    TearDown();
    QLocale::setDefault(QLocale::c());
}

bool TestPracticeWindow::PlayWithMistakes(TMainForm& form)
{
    if (!ShowActive(form))
        return false;
    form.CurrentGame.Dice.ScriptThrows({2, 6, 6});
    form.NewGameItem->trigger();
    if (form.CurrentGame.Holder() != TSide::Player)
        return false;
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Escape);
    if (form.CurrentGame.Position() != TPosition{6, 6, 0, TSide::Player})
        return false;
    QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    const auto& records = form.CurrentGame.Records();
    return records[records.size() - 2].Outcome() == TOutcome::GivenUp;
}

bool TestPracticeWindow::Open(TMainForm& form)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    TPracticeWindow* window = form.PracticeWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    // The strategy is solved on a worker thread; the window shows and waits.
    if (!QTest::qWaitFor([window] { return window->Ready(); }, 10000))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void TestPracticeWindow::openedFromTheGameMenu()
{
    TMainForm& form = MakeForm();
    form.show();
    QCOMPARE(form.PracticeItem->text(), QStringLiteral("Тренировка"));
    QCOMPARE(form.PracticeItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(form.N1->actions().indexOf(form.PracticeItem) == form.N1->actions().indexOf(form.StrategyItem) + 1);
    // Nothing of it is built before it is wanted.
    QVERIFY(!form.PracticeWindow());
    QVERIFY(!form.findChild<TPracticeWindow*>());
    QVERIFY(Open(form));
    TPracticeWindow* window = form.PracticeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Тренировка"));
    QVERIFY(!window->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->PositionLabel->accessibleDescription(), QStringLiteral("Позиция"));
    QCOMPARE(window->AnswerLabel->accessibleDescription(), QStringLiteral("Ответ"));
    QCOMPARE(window->TallyLabel->accessibleDescription(), QStringLiteral("Итог"));
    QCOMPARE(window->ThrowButton->text(), QStringLiteral("Бросить"));
    QCOMPARE(window->PassButton->text(), QStringLiteral("Передать"));
    QCOMPARE(window->NextButton->text(), QStringLiteral("Дальше"));
    // A second command raises the same window.
    window->showMinimized();
    form.PracticeItem->trigger();
    QCOMPARE(form.PracticeWindow(), window);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
}

void TestPracticeWindow::deliberateMistakesArePractised()
{
    TMainForm& form = MakeForm();
    QVERIFY(PlayWithMistakes(form));
    const TPosition inPlay = form.CurrentGame.Position();
    QVERIFY(Open(form));
    TPracticeWindow* window = form.PracticeWindow();
    QVERIFY(window->NoteLabel->isHidden());

    // The costlier of the two mistakes comes first.
    const double playerCost = Strategy->ThrowChance(0, 0, 6) - Strategy->PassChance(0, 0, 6);
    const double partnerCost = Strategy->ThrowChance(0, 6, 6) - Strategy->PassChance(0, 6, 6);
    QVERIFY(playerCost >= 0.01 && partnerCost >= 0.01);
    const QString first = playerCost >= partnerCost ? QStringLiteral("0 : 0, за ход 6") : QStringLiteral("0 : 6, за ход 6");
    const QString second = playerCost >= partnerCost ? QStringLiteral("0 : 6, за ход 6") : QStringLiteral("0 : 0, за ход 6");
    const std::int32_t firstOther = playerCost >= partnerCost ? 0 : 6;
    QCOMPARE(window->PositionLabel->text(), first);
    QVERIFY2(QRegularExpression(QStringLiteral("^из партии \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                 .match(window->OriginLabel->text())
                 .hasMatch(),
             qPrintable(window->OriginLabel->text()));
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 0 из 0."));
    QVERIFY(window->AnswerLabel->text().isEmpty());
    QVERIFY(!window->NextButton->isEnabled());

    // Esc passes, as in the game: the same mistake again.
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(window->AnswerLabel->text(), AnswerText(false, *Strategy, 0, firstOther, 6));
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 0 из 1."));
    QVERIFY(!window->ThrowButton->isEnabled() && !window->PassButton->isEnabled());
    // A second answer to the same position counts for nothing.
    QTest::mouseClick(window->ThrowButton, Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 0 из 1."));
    // The keys of this window leave the game alone.
    QCOMPARE(form.CurrentGame.Position(), inPlay);

    // Enter goes on, and then throws.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(window->PositionLabel->text(), second);
    QVERIFY(window->AnswerLabel->text().isEmpty());
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(window->AnswerLabel->text(), AnswerText(true, *Strategy, 0, 6 - firstOther, 6));
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 1 из 2."));
    QCOMPARE(form.CurrentGame.Position(), inPlay);

    // The buttons do the same: the wrong one came back after the other.
    QTest::mouseClick(window->NextButton, Qt::LeftButton);
    QCOMPARE(window->PositionLabel->text(), first);
    QTest::mouseClick(window->ThrowButton, Qt::LeftButton);
    QVERIFY(window->AnswerLabel->text().startsWith(QStringLiteral("Верно.")));
    QTest::mouseClick(window->NextButton, Qt::LeftButton);
    QCOMPARE(window->PositionLabel->text(), second);
    QTest::mouseClick(window->ThrowButton, Qt::LeftButton);
    // Right twice in a row: the second position has been learnt.
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 1. Верно: 3 из 4."));
}

void TestPracticeWindow::thePracticeIsKeptBetweenRuns()
{
    {
        TMainForm& form = MakeForm();
        QVERIFY(PlayWithMistakes(form));
        QVERIFY(Open(form));
        TPracticeWindow* window = form.PracticeWindow();
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 1 из 1."));
        form.close();
    }
    TMainForm& form = MakeForm();
    form.show();
    QVERIFY(Open(form));
    TPracticeWindow* window = form.PracticeWindow();
    // The one answered went to the back; the same game is not taken in twice.
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 1 из 1."));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 2 из 2."));
    // The first, right a second time in a row, is learnt.
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 1. Верно: 3 из 3."));
}

void TestPracticeWindow::withoutMistakesPositionsAreDrawn()
{
    TMainForm& form = MakeForm();
    form.show();
    QVERIFY(Open(form));
    TPracticeWindow* window = form.PracticeWindow();
    QVERIFY(window->NoteLabel->isVisible());
    QCOMPARE(window->NoteLabel->text(), QStringLiteral("Своих ошибок для тренировки пока нет: вот позиции, где неверный "
                                                       "выбор стоит 2 % и больше."));
    QCOMPARE(window->OriginLabel->text(), QStringLiteral("случайная позиция"));
    const auto match = QRegularExpression(QStringLiteral("^(\\d+) : (\\d+), за ход (\\d+)$"))
                           .match(window->PositionLabel->text());
    QVERIFY2(match.hasMatch(), qPrintable(window->PositionLabel->text()));
    const std::int32_t own = match.captured(1).toInt(), other = match.captured(2).toInt(),
                       turn = match.captured(3).toInt();
    const bool throwBetter = Strategy->ThrowChance(own, other, turn) > Strategy->PassChance(own, other, turn);
    QVERIFY(std::abs(Strategy->ThrowChance(own, other, turn) - Strategy->PassChance(own, other, turn)) >= 0.02);
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 20. Верно: 0 из 0."));
    QTest::mouseClick(throwBetter ? window->PassButton : window->ThrowButton, Qt::LeftButton);
    QCOMPARE(window->AnswerLabel->text(), AnswerText(false, *Strategy, own, other, turn));
}

void TestPracticeWindow::clearingTheHistoryClearsThePractice()
{
    TMainForm& form = MakeForm();
    QVERIFY(PlayWithMistakes(form));
    QVERIFY(Open(form));
    TPracticeWindow* window = form.PracticeWindow();
    QCOMPARE(window->OriginLabel->text().left(9), QStringLiteral("из партии"));
    form.activateWindow();
    form.StatisticsItem->trigger();
    TStatisticsWindow* statistics = form.StatisticsWindow();
    QVERIFY(statistics);
    QTRY_VERIFY(statistics->isEnabled() && statistics->ClearButton->isEnabled());
    TBoxAnswer yes(QMessageBox::Yes);
    QTest::mouseClick(statistics->ClearButton, Qt::LeftButton);
    QVERIFY(SettleHistory(form));
    QTRY_COMPARE(statistics->GamesTable->model()->rowCount(), 0);
    QTRY_COMPARE(window->OriginLabel->text(), QStringLiteral("случайная позиция"));
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 20. Верно: 0 из 0."));
    // And it stays cleared in the file.
    THistory history;
    QCOMPARE(history.Tally().Count(), 0);
    QCOMPARE(TPracticeStore(history.Store()).Load(), TPracticeState {});
}

void TestPracticeWindow::withoutAHistoryThisRunsGamesArePractised()
{
    // A folder where the history's file should be: nothing can be kept.
    const QString path = THistory::DefaultPath();
    const QString aside = path + QStringLiteral(".aside");
    QVERIFY(QFile::rename(path, aside));
    QVERIFY(QDir().mkpath(path));
    const auto restore = qScopeGuard([&] {
        Form.reset();
        QDir().rmdir(path);
        QFile::rename(aside, path);
    });
    TMainForm& form = MakeForm();
    QVERIFY(PlayWithMistakes(form));
    QVERIFY(Open(form));
    TPracticeWindow* window = form.PracticeWindow();
    QVERIFY(!THistory().Open());
    QVERIFY(window->NoteLabel->isHidden());
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 2. Верно: 0 из 0."));
    QVERIFY(window->OriginLabel->text().startsWith(QStringLiteral("из партии ")));
    const QString first = window->PositionLabel->text();
    QVERIFY(first == QStringLiteral("0 : 0, за ход 6") || first == QStringLiteral("0 : 6, за ход 6"));
    // A game that ends meanwhile comes in with the next position, once.
    QTest::keyClick(window, Qt::Key_Escape);
    // Passing with 4 in the first turn: the costliest yet, so it comes first.
    form.CurrentGame.Dice.ScriptThrows({4});
    form.UseDiceItem->trigger();
    form.NextItem->trigger();
    form.PartyBtn->click();
    QVERIFY(SettleHistory(form));
    QTest::mouseClick(window->NextButton, Qt::LeftButton);
    QCOMPARE(window->PositionLabel->text(), QStringLiteral("0 : 0, за ход 4"));
    QTest::mouseClick(window->ThrowButton, Qt::LeftButton);
    QTest::mouseClick(window->NextButton, Qt::LeftButton);
    QCOMPARE(window->TallyLabel->text(), QStringLiteral("Осталось: 3. Верно: 1 из 2."));
}

ZERADEZA_TEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
