#include "ComputerPartner.h"
#include "GameKeeper.h"
#include "History.h"
#include "MainForm.h"
#include "PracticeWindow.h"
#include "ReviewWindow.h"
#include "StatisticsWindow.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <QScopeGuard>
#include <QSemaphore>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

// Every game that ends in the window is in the history of games, after a
// restart too, under the mode it was played in.
class TestGameKeeper : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // First: it looks for SQLite in the process, which any later test loads.
    void theHistoryOpensWhenFirstNeeded_data();
    void theHistoryOpensWhenFirstNeeded();
    void gamesPlayedSurviveARestart();
    void aGameEndedBeforeTheHistoryOpensIsKept();
    void aFaultyHistoryNeverStopsTheGame_data();
    void aFaultyHistoryNeverStopsTheGame();
    void gamesNotKeptAreToldFromTheGame();
    void aGameThePersonNeverMovedInIsNotKept_data();
    void aGameThePersonNeverMovedInIsNotKept();
    void aSlowHistoryNeverHoldsTheGame();

private:
    [[nodiscard]] bool Open();
    void PlayerWinsByClicks(TMainForm& form);
    std::vector<TStoredGame> Kept();

    std::unique_ptr<QTemporaryDir> Home;
};

// Texts with a count read as the program reads them in Russian.
void TestGameKeeper::initTestCase()
{
    UseLanguage(QStringLiteral("ru"));
}

void TestGameKeeper::init()
{
    Home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(Home->path()));
    SetUp();
}

void TestGameKeeper::cleanup()
{
    TearDown();
    Home.reset();
}

bool TestGameKeeper::Open()
{
    return TGameWindowFixture::Open([](TMainForm& form) { form.ComputerPartner().SetPace(5ms); });
}

// A new game the Player begins, then twenty throws of six.
void TestGameKeeper::PlayerWinsByClicks(TMainForm& form)
{
    form.CurrentGame.Dice.ScriptThrows({2});
    QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        form.CurrentGame.Dice.ScriptThrows({6});
    form.CurrentGame.Dice.ScriptThrows({2}); // the next game's draw
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(form.Step, Qt::LeftButton);
    Table->Log.Clear();
}

// Messages the window gave about keeping games.
QStringList KeepMessages(const TDialogLog& log)
{
    QStringList texts = log.Texts(TDialogRecord::Message);
    texts.removeIf([](const QString& text) { return !text.contains(QStringLiteral("истории игр")); });
    return texts;
}

bool SqliteLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqsqlite");
}

// Newest first.
std::vector<TStoredGame> TestGameKeeper::Kept()
{
    THistory history;
    std::vector<TStoredGame> games = history.Games(0, 100);
    std::reverse(games.begin(), games.end());
    return games;
}


void TestGameKeeper::theHistoryOpensWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("nothing: a game is played, none ends") << QStringLiteral("none");
    QTest::newRow("a game ends") << QStringLiteral("ended");
    QTest::newRow("the statistics") << QStringLiteral("statistics");
}

void TestGameKeeper::theHistoryOpensWhenFirstNeeded()
{
    QFETCH(QString, need);
    const QString path = Home->filePath(QStringLiteral("Zeradeza/history.sqlite"));
    QVERIFY(Open());
    TMainForm& form = *Form;
    form.CurrentGame.Dice.ScriptThrows({2, 4});
    QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
    QTest::mouseClick(form.Step, Qt::LeftButton);
    if (need == QLatin1String("none")) {
        // Nothing was asked of the history: nothing can open it later.
        QVERIFY(!form.GameKeeper().History().Started());
        QVERIFY(!QFile::exists(path));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(!SqliteLoaded());
        return;
    }
    if (need == QLatin1String("ended"))
        QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    else
        form.StatisticsItem->trigger();
    QVERIFY(SettleHistory(form));
    QVERIFY(QFile::exists(path));
    QCOMPARE(Kept().size(), std::size_t(need == QLatin1String("ended") ? 1 : 0));
}

void TestGameKeeper::gamesPlayedSurviveARestart()
{
    {
        QVERIFY(Open());
        TMainForm& form = *Form;
        QCOMPARE(form.GameKeeper().History().Path(), Home->filePath(QStringLiteral("Zeradeza/history.sqlite")));
        PlayerWinsByClicks(form);
        // Left after a throw by a new game: abandoned.
        form.CurrentGame.Dice.ScriptThrows({3, 2});
        QTest::mouseClick(form.Step, Qt::LeftButton);
        QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
        // Against the Amateur, given up.
        form.AmateurItem->trigger();
        form.ComputerPartnerItem->trigger();
        form.CurrentGame.Dice.ScriptThrows({4, 2});
        QTest::mouseClick(form.Step, Qt::LeftButton);
        QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
        QVERIFY(!form.CurrentGame.PartnerActive);
        // Left after a throw by closing the window, the Master set by then.
        form.MasterItem->trigger();
        form.CurrentGame.Dice.ScriptThrows({5});
        QTest::mouseClick(form.Step, Qt::LeftButton);
        form.close();
        Form.reset();
    }
    const std::vector<TStoredGame> games = Kept();
    QCOMPARE(games.size(), std::size_t(4));
    // Newest first.
    QCOMPARE(games[0].Mode, TPlayMode::ComputerMaster);
    QCOMPARE(games[0].Record.Outcome(), TOutcome::Abandoned);
    QCOMPARE(games[1].Mode, TPlayMode::ComputerAmateur);
    QCOMPARE(games[1].Record.Outcome(), TOutcome::GivenUp);
    QCOMPARE(games[1].Record.Winner(), TSide::Partner);
    QCOMPARE(games[2].Mode, TPlayMode::TwoPeople);
    QCOMPARE(games[2].Record.Outcome(), TOutcome::Abandoned);
    QCOMPARE(games[3].Mode, TPlayMode::TwoPeople);
    QCOMPARE(games[3].Record.Winner(), TSide::Player);
    QCOMPARE(games[3].Record.MoveCount(), std::size_t(20));
    for (const TStoredGame& game : games) {
        // Each reviewed: only sixes and a pass-free win lose nothing.
        QVERIFY(game.PlayerLost && game.PartnerLost && game.PlayerLuck && game.PartnerLuck);
        QVERIFY(game.Ended.secsTo(QDateTime::currentDateTimeUtc()) < 120);
    }

    // A new window reads them in its statistics.
    QVERIFY(Open());
    TMainForm& form = *Form;
    form.StatisticsItem->trigger();
    TStatisticsWindow* window = form.StatisticsWindow();
    QVERIFY(window);
    QVERIFY(SettleHistory(form));
    QCOMPARE(window->GamesTable->model()->rowCount(), 4);
    QCOMPARE(window->SummaryTable->rowCount(), 3);
    QCOMPARE(window->SummaryTable->item(0, 4)->text(), QStringLiteral("1")); // two people: one abandoned

    // Enter on a kept game opens it in the review, under its label.
    QVERIFY(!form.ReviewWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->GamesTable->setFocus();
    window->GamesTable->setCurrentIndex(window->GamesTable->model()->index(3, 0));
    QTest::keyClick(window->GamesTable, Qt::Key_Return);
    TReviewWindow* review = form.ReviewWindow();
    QVERIFY(review);
    QVERIFY(review->isVisible());
    QVERIFY(review->GameBox->currentText().contains(QStringLiteral("Два игрока")));
    QTRY_COMPARE(review->Decisions->rowCount(), 20);
}

void TestGameKeeper::aGameEndedBeforeTheHistoryOpensIsKept()
{
    // No event loop runs between: the history is not open, the strategy not solved.
    {
        Form = std::make_unique<TMainForm>();
        TGame& game = Form->CurrentGame;
        game.Dice.ScriptThrows({2, 6});
        game.NewGame();
        game.ThrowDice();
        game.GiveUp(TSide::Partner);
        QCOMPARE(Form->GameKeeper().Waiting(), std::size_t(1));
        Form.reset();
    }
    const std::vector<TStoredGame> games = Kept();
    QCOMPARE(games.size(), std::size_t(1));
    QCOMPARE(games[0].Record.Winner(), TSide::Player);
    QVERIFY(games[0].PlayerLost);
}

void TestGameKeeper::aFaultyHistoryNeverStopsTheGame_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder");
    QTest::newRow("a file in place of the folder") << QStringLiteral("file");
    QTest::newRow("a damaged file") << QStringLiteral("damaged");
}

void TestGameKeeper::aFaultyHistoryNeverStopsTheGame()
{
    QFETCH(QString, fault);
    const QString folder = Home->filePath(QStringLiteral("Zeradeza"));
    const QString path = folder + QStringLiteral("/history.sqlite");
    if (fault == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, '\x7f'));
    }
    QVERIFY(Open());
    TMainForm& form = *Form;
    PlayerWinsByClicks(form);
    QCOMPARE(form.CurrentGame.Player.GetVictoryCount(), 1);
    QCOMPARE(form.CurrentGame.GetGameCount(), 3);
    form.StatisticsItem->trigger();
    TStatisticsWindow* window = form.StatisticsWindow();
    QVERIFY(SettleHistory(form));
    if (fault == QLatin1String("damaged")) {
        // Put aside, and the game is in a new file.
        QVERIFY(window->MessageLabel->text().contains(QStringLiteral("повреждён")));
        QCOMPARE(window->GamesTable->model()->rowCount(), 1);
    } else {
        QVERIFY(window->MessageLabel->text().startsWith(QStringLiteral("История игр недоступна")));
        QCOMPARE(window->GamesTable->model()->rowCount(), 0);
    }
    // Play goes on.
    form.CurrentGame.Dice.ScriptThrows({4});
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.Player.GetCurrentScores(), 4);
}

void TestGameKeeper::gamesNotKeptAreToldFromTheGame()
{
    // A folder where the file should be: no game can be kept.
    QVERIFY(QDir().mkpath(Home->filePath(QStringLiteral("Zeradeza/history.sqlite"))));
    QVERIFY(Open());
    TMainForm& form = *Form;
    PlayerWinsByClicks(form);
    QTRY_COMPARE(KeepMessages(Table->Log).size(), 1);
    const QString first = KeepMessages(Table->Log).front();
    QVERIFY2(first.startsWith(QStringLiteral("Партия не сохранена в истории игр. ")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("находится папка")), qPrintable(first));
    QVERIFY2(first.endsWith(QStringLiteral(" Игра продолжается.")), qPrintable(first));

    // Once a run: the next games that fail say nothing, and play goes on.
    Table->Log.Clear();
    PlayerWinsByClicks(form);
    form.CurrentGame.Dice.ScriptThrows({3});
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QVERIFY(SettleHistory(form));
    QCOMPARE(KeepMessages(Table->Log), QStringList());
    QCOMPARE(form.CurrentGame.Player.GetVictoryCount(), 2);
    QCOMPARE(form.CurrentGame.Player.GetCurrentScores(), 3);

    // The end of the run counts them, the game left by closing included.
    form.close();
    QCOMPARE(KeepMessages(Table->Log),
             QStringList{QStringLiteral("3 партии этого запуска не сохранены в истории игр.")});
}

void TestGameKeeper::aGameThePersonNeverMovedInIsNotKept_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<bool>("personThrew");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the computer began, the person left at once") << true << false << false;
    QTest::newRow("the computer began, the person threw once") << true << true << true;
    QTest::newRow("two people, the Partner threw once") << false << false << true;
}

// Opening the game and closing it at once, the computer having begun, is
// nobody's game: it is neither kept nor counted as the person's left game.
void TestGameKeeper::aGameThePersonNeverMovedInIsNotKept()
{
    QFETCH(bool, computer);
    QFETCH(bool, personThrew);
    QFETCH(bool, kept);
    QVERIFY(Open());
    TMainForm& form = *Form;
    if (computer)
        form.ComputerPartnerItem->trigger();
    // The Partner begins and throws a 1: the die comes to the Player.
    form.CurrentGame.Dice.ScriptThrows({5, 1});
    QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
    if (!computer)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTRY_VERIFY(!form.CurrentGame.PartnerActive);
    if (personThrew) {
        form.CurrentGame.Dice.ScriptThrows({3});
        QTest::mouseClick(form.Step, Qt::LeftButton);
    }
    form.close();
    Form.reset();
    QCOMPARE(Kept().size(), std::size_t(kept ? 1 : 0));
}

// Whatever holds the history's file up, the game and its windows go on, and
// what the history shows comes when it can.
void TestGameKeeper::aSlowHistoryNeverHoldsTheGame()
{
    QVERIFY(Open());
    TMainForm& form = *Form;
    // The file answers nothing until the test lets it.
    QSemaphore stuck;
    form.GameKeeper().History().Tell([&stuck](THistory&) { stuck.acquire(); });
    const auto release = qScopeGuard([&stuck] { stuck.release(); });
    PlayerWinsByClicks(form);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    TStatisticsWindow* statistics = form.StatisticsWindow();
    QVERIFY(statistics && QTest::qWaitForWindowExposed(statistics));
    QVERIFY(!statistics->Answered());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(form.PracticeWindow() && QTest::qWaitForWindowExposed(form.PracticeWindow()));
    QVERIFY(!form.PracticeWindow()->Ready());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.CurrentGame.Dice.ScriptThrows({2, 4});
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.Player.GetCurrentScores(), 4);
    QVERIFY(!form.GameKeeper().History().Settle(std::chrono::milliseconds(0)));

    stuck.release();
    QVERIFY(SettleHistory(form));
    QVERIFY(statistics->Answered());
    QCOMPARE(statistics->GamesTable->model()->rowCount(), 1);
    QTRY_VERIFY(form.PracticeWindow()->Ready());
}

ZERADEZA_TEST_MAIN(TestGameKeeper)
#include "tst_gamekeeper.moc"
