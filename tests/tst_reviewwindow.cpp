#include "History.h"
#include "PracticeStore.h"
#include "MainForm.h"
#include "ReviewWindow.h"
#include "SlipColours.h"
#include "StatisticsWindow.h"
#include "Strategy.h"
#include "TestSupport.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHelpEvent>
#include <QSqlQuery>
#include <QToolTip>

#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(TPosition)


// Makes the window the active one, waiting for the window system to agree: a
// window activated just before may still be on its way.
#define Activate(window)                                                                          \
    do {                                                                                           \
        (window)->activateWindow();                                                                \
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));                 \
    } while (false)

namespace {

// The Russian way of writing a share as percent, worked out apart from the window's.
QString RussianPercent(double share)
{
    return QString::number(std::round(1000 * share) / 10 + 0.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
           + QStringLiteral(" %");
}

QString RussianLuck(double share)
{
    const QString text = RussianPercent(share);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

QString ClassOf(double lost)
{
    return lost >= 0.05 ? QStringLiteral("ошибка") : lost >= 0.01 ? QStringLiteral("неточность") : QString();
}

QStringList Row(const QTableWidget* table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return cells;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// The review window, opened from the game's menu and driven by clicks on the real buttons.
class TestReviewWindow : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reviewsTheGameAsItIsPlayed();
    void aFinishedGameFromTheList();
    void aGameKeptFromAnEarlierRun();
    void holdsTheEndedGameUntilTheNextMove_data();
    void holdsTheEndedGameUntilTheNextMove();
    void rowsAndPointsSelectEachOther();
    void openedOnceAndRaisedAfter();
    void keysInEitherWindow();
    void aRecordTheRulesRefuse_data();
    void aRecordTheRulesRefuse();
    void aDamagedKeptGameIsNotListed();
    void theRefusalFitsInEveryLanguage();
    void textsFit_data();
    void textsFit();

private:
    [[nodiscard]] bool OpenReview();
    // Begins a game with the given side throwing first.
    void Begin(TSide starter);
    // Plays by the holder's buttons: "6" throws a six, "p" passes, "g" gives up.
    void Play(const QStringList& steps);

    std::optional<TStrategy> Strategy;
};

void TestReviewWindow::initTestCase()
{
    QAccessible::setActive(true);
    Strategy.emplace();
}

void TestReviewWindow::init()
{
    // Some cases change the language; each begins in Russian.
    UseLanguage(QStringLiteral("ru"));
    SetUp();
}

void TestReviewWindow::cleanup()
{
    TearDown();
}

bool TestReviewWindow::OpenReview()
{
    Form->ReviewItem->trigger();
    TReviewWindow* review = Form->ReviewWindow();
    // The strategy is solved on first use; meanwhile the window says so briefly.
    return review
        && QTest::qWaitFor([review] { return review->PlayerSummary->text() != QStringLiteral("…"); }, 60000);
}

void TestReviewWindow::Begin(TSide starter)
{
    Form->CurrentGame.Dice.ScriptThrows({starter == TSide::Player ? 2 : 5});
    Form->NewGameItem->trigger();
}

void TestReviewWindow::Play(const QStringList& steps)
{
    for (const QString& step : steps) {
        const bool partner = Form->CurrentGame.PartnerActive;
        if (step == QLatin1String("p")) {
            QTest::mouseClick(partner ? Form->PartnerStep : Form->PlayerStep, Qt::LeftButton);
        } else if (step == QLatin1String("g")) {
            QTest::mouseClick(Form->PartyBtn, Qt::LeftButton);
        } else {
            Form->CurrentGame.Dice.ScriptThrows({step.toInt()});
            QTest::mouseClick(partner ? Form->Button1 : Form->Step, Qt::LeftButton);
        }
    }
}

void TestReviewWindow::reviewsTheGameAsItIsPlayed()
{
    QVERIFY(Open());
    QVERIFY(!Form->ReviewWindow()); // nothing of it before it is first wanted
    Begin(TSide::Player);
    Play({"6", "5", "p", "4", "1"});
    Form->ReviewItem->trigger();
    TReviewWindow& review = *Form->ReviewWindow();
    QCOMPARE(review.windowTitle(), QStringLiteral("Разбор партии"));
    QVERIFY(!review.isModal());
    QCOMPARE(review.PlayerSummary->text(), QStringLiteral("…"));
    QCOMPARE(review.Decisions->rowCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(review.PlayerSummary->text() != QStringLiteral("…"), 60000);
    QCOMPARE(review.Decisions->rowCount(), 5);
    QCOMPARE(review.Chart->PointCount(), 6);

    // The game goes on beside it: every command adds a point and a row.
    Activate(Form.get());
    const QStringList rest{"3", "p", "p", "g"};
    for (int i = 0; i < 3; ++i) {
        Play({rest[i]});
        QCOMPARE(review.Decisions->rowCount(), 6 + i);
        QCOMPARE(review.Chart->PointCount(), 7 + i);
    }
    const TGameRecord played = Form->CurrentGame.Records().back();
    Play({rest[3]});
    // A new game has begun and is listed; the window stays on the one just played.
    QCOMPARE(Items(review.GameBox), (QStringList{"Партия 2", "Партия 3 (идёт)"}));
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 2"));

    const TGameRecord& record = Form->CurrentGame.Records().end()[-2];
    QCOMPARE(record.ToText(), played.ToText() + "g");
    const TGameReview expected = ReviewGame(*Strategy, record);
    const QStringList fixed[] = {
        {"1", "Игрок", "0 : 0", "0", "бросить"},    {"2", "Игрок", "0 : 0", "6", "бросить"},
        {"3", "Игрок", "0 : 0", "11", "передать"},  {"4", "Партнер", "0 : 11", "0", "бросить"},
        {"5", "Партнер", "0 : 11", "4", "бросить"}, {"6", "Игрок", "11 : 0", "0", "бросить"},
        {"7", "Игрок", "11 : 0", "3", "передать"},  {"8", "Партнер", "0 : 14", "0", "передать"},
        {"9", "Игрок", "14 : 0", "0", "сдаться"},
    };
    QCOMPARE(review.Decisions->rowCount(), 9);
    QCOMPARE(review.Chart->PointCount(), 10);
    for (int row = 0; row < 9; ++row) {
        const TDecisionReview& d = expected.Decisions[static_cast<std::size_t>(row)];
        const QString better = d.Best ? QString() : d.BetterMove == TMoveKind::Throw ? "бросить" : "передать";
        const QStringList judged{better, RussianPercent(d.ChanceLost), ClassOf(d.ChanceLost)};
        QCOMPARE(Row(review.Decisions, row), fixed[row] + judged);
    }
    // Giving up at the start of a turn costs the whole game; passing with
    // nothing gained is a slip too.
    QCOMPARE(Row(review.Decisions, 8).at(7), QStringLiteral("ошибка"));
    QVERIFY(!Row(review.Decisions, 7).at(5).isEmpty());
    // A slip is marked alike in both: its word in the table, its dot on the chart.
    QCOMPARE(review.Chart->Selected(), -1);
    const QImage chart = review.Chart->grab().toImage();
    for (int row = 0; row < 9; ++row) {
        const TDecisionReview& d = expected.Decisions[static_cast<std::size_t>(row)];
        const QTableWidgetItem* word = review.Decisions->item(row, 7);
        if (d.Slip == TSlip::None) {
            QCOMPARE(word->foreground().style(), Qt::NoBrush);
            continue;
        }
        QCOMPARE(word->foreground().color(), SlipColours(d.Slip).Words);
        const QPointF dot = review.Chart->PointAt(static_cast<int>(d.MoveIndex) + 1) * chart.devicePixelRatio();
        QCOMPARE(chart.pixelColor(dot.toPoint()), SlipColours(d.Slip).Dot);
    }

    QCOMPARE(expected.Player.Decisions, 6);
    QCOMPARE(expected.Partner.Decisions, 3);
    QCOMPARE(review.PlayerSummary->text(),
             QStringLiteral("Игрок: решений 6, лучших %1, потеряно %2, удача %3")
                 .arg(expected.Player.BestDecisions)
                 .arg(RussianPercent(expected.Player.ChanceLost), RussianLuck(expected.Player.Luck)));
    QCOMPARE(review.PartnerSummary->text(),
             QStringLiteral("Партнер: решений 3, лучших %1, потеряно %2, удача %3")
                 .arg(expected.Partner.BestDecisions)
                 .arg(RussianPercent(expected.Partner.ChanceLost), RussianLuck(expected.Partner.Luck)));
    // A 4 then a 1 is bad luck, the 6, 5 and 3 good.
    QVERIFY(review.PartnerSummary->text().contains(QStringLiteral("удача -")));
    QVERIFY(review.PlayerSummary->text().contains(QStringLiteral("удача +")));
    QVERIFY(review.PlayerSummary->text().contains(QLatin1Char(',')));

    // A screen reader reaches the table cell by cell.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(review.Decisions);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Решения"));
    QAccessibleInterface* cell = table->tableInterface()->cellAt(8, 4);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("сдаться"));
    QCOMPARE(QAccessible::queryAccessibleInterface(review.Chart)->text(QAccessible::Name), QStringLiteral("График"));
    QCOMPARE(review.GameBox->accessibleName(), QStringLiteral("Партия"));
}

void TestReviewWindow::aFinishedGameFromTheList()
{
    QVERIFY(Open());
    Begin(TSide::Partner);
    Play({"2", "g", "6"}); // the Partner gives up; game 2 begins with the Partner's draw
    QVERIFY(OpenReview());
    TReviewWindow& review = *Form->ReviewWindow();
    // The game the window opened with was left before a throw: it is not listed.
    QCOMPARE(Items(review.GameBox), (QStringList{"Партия 2", "Партия 3 (идёт)"}));
    // Picking the earlier game holds it while play goes on.
    review.GameBox->setFocus();
    QTest::keyClick(review.GameBox, Qt::Key_Up);
    QCOMPARE(review.Decisions->rowCount(), 2);
    QCOMPARE(Row(review.Decisions, 1).mid(0, 5), (QStringList{"2", "Партнер", "0 : 0", "2", "сдаться"}));
    Activate(Form.get());
    Play({"4", "p"});
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 2"));
    QCOMPARE(review.Decisions->rowCount(), 2);
    // Picking the live game follows it again, into the next game too.
    Activate(&review);
    QTest::keyClick(review.GameBox, Qt::Key_Down);
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 3 (идёт)"));
    QCOMPARE(review.Decisions->rowCount(), 3);
    Form->CurrentGame.Dice.ScriptThrows({2});
    Form->NewGameItem->trigger();
    QCOMPARE(Items(review.GameBox), (QStringList{"Партия 2", "Партия 3", "Партия 4 (идёт)"}));
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 3"));
    // The new game picked before its first move is followed from then on.
    QTest::keyClick(review.GameBox, Qt::Key_Down);
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 4 (идёт)"));
    QCOMPARE(review.Decisions->rowCount(), 0);
    Activate(Form.get());
    Play({"3"});
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 4 (идёт)"));
    QCOMPARE(review.Decisions->rowCount(), 1);
}

void TestReviewWindow::holdsTheEndedGameUntilTheNextMove_data()
{
    QTest::addColumn<QStringList>("game");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("next");
    QTest::newRow("won, then a throw") << QStringList(20, QStringLiteral("6")) << "Игрок" << "3";
    QTest::newRow("won, then a pass") << QStringList(20, QStringLiteral("6")) << "Игрок" << "p";
    QTest::newRow("given up, then a throw") << QStringList{"5", "g"} << "Партнер" << "3";
    QTest::newRow("given up, then a 1") << QStringList{"5", "g"} << "Партнер" << "1";
    QTest::newRow("left by a new game, then a pass") << QStringList{"5", "4", "n"} << QString() << "p";
}

// The game that just ended stays in view with its result until the next
// game's first throw or pass; then the window goes on to that game.
void TestReviewWindow::holdsTheEndedGameUntilTheNextMove()
{
    QFETCH(QStringList, game);
    QFETCH(QString, result);
    QFETCH(QString, next);
    QVERIFY(Open());
    Begin(TSide::Player);
    QVERIFY(OpenReview());
    TReviewWindow& review = *Form->ReviewWindow();
    Activate(Form.get());
    for (const QString& step : game) {
        if (step == QLatin1String("n"))
            Form->NewGameItem->trigger();
        else
            Play({step});
    }
    const int decisions = static_cast<int>(game.size()) - (game.endsWith(QStringLiteral("n")) ? 1 : 0);
    QCOMPARE(Items(review.GameBox), (QStringList{"Партия 2", "Партия 3 (идёт)"}));
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 2"));
    QCOMPARE(review.Decisions->rowCount(), decisions);
    QCOMPARE(review.Chart->PointCount(), decisions + 1);
    const TGameReview shown = ReviewGame(*Strategy, Form->CurrentGame.Records().end()[-2]);
    if (!result.isEmpty()) {
        // The chart ends on the result: all or nothing for the Player.
        const bool playerWon = result == QStringLiteral("Игрок");
        QCOMPARE(shown.PlayerChance.back(), playerWon ? 1.0 : 0.0);
        QVERIFY(playerWon ? review.Chart->PointAt(decisions).y() < review.Chart->PointAt(0).y()
                          : review.Chart->PointAt(decisions).y() > review.Chart->PointAt(0).y());
    }
    QCOMPARE(review.PlayerSummary->text().section(QLatin1Char(','), 0, 0),
             QStringLiteral("Игрок: решений %1").arg(shown.Player.Decisions));

    // A refresh that is no move leaves it there too.
    winsys::SendMessageA(Form.get(), winsys::WM_USER);
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 2"));

    Play({next});
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 3 (идёт)"));
    QCOMPARE(review.Decisions->rowCount(), 1);
    QCOMPARE(review.Chart->PointCount(), 2);
}

void TestReviewWindow::aGameKeptFromAnEarlierRun()
{
    QVERIFY(Open());
    Begin(TSide::Player);
    Play({"5"});
    TGameRecord kept(3, TSide::Player, FinishScores);
    kept.AddThrow(6);
    kept.AddPass();
    kept.AddGiveUp(TSide::Partner);
    const QString label = QStringLiteral("14.12.2026 15:30 — Партия 3");
    Form->SideWindows().ShowStoredGameReview(kept, label);
    TReviewWindow& review = *Form->ReviewWindow();
    QVERIFY(review.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(review.PlayerSummary->text() != QStringLiteral("…"), 60000);
    QCOMPARE(Items(review.GameBox), (QStringList{label, "Партия 2 (идёт)"}));
    QCOMPARE(review.GameBox->currentText(), label);
    QCOMPARE(review.Decisions->rowCount(), 3);
    QCOMPARE(Row(review.Decisions, 2).mid(0, 5), (QStringList{"3", "Партнер", "0 : 6", "0", "сдаться"}));
    QVERIFY(review.PartnerSummary->text().startsWith(QStringLiteral("Партнер: решений 1, лучших 0, потеряно ")));

    // Play goes on without moving it; the live game picked again is followed.
    Play({"4"});
    QCOMPARE(review.GameBox->currentText(), label);
    review.GameBox->setFocus();
    QTest::keyClick(review.GameBox, Qt::Key_Down);
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 2 (идёт)"));
    QCOMPARE(review.Decisions->rowCount(), 2);
    Play({"p"});
    QCOMPARE(review.Decisions->rowCount(), 3);
    // A second kept game joins the first; the window is still the one.
    Form->SideWindows().ShowStoredGameReview(kept, QStringLiteral("13.12.2026 10:00 — Партия 3"));
    QCOMPARE(review.GameBox->count(), 3);
    QCOMPARE(review.GameBox->currentIndex(), 1);
    QCOMPARE(Form->findChildren<TReviewWindow*>().size(), 1);
    // The same game again is the entry it has.
    Form->SideWindows().ShowStoredGameReview(kept, label);
    QCOMPARE(review.GameBox->count(), 3);
    QCOMPARE(review.GameBox->currentIndex(), 0);
}

void TestReviewWindow::rowsAndPointsSelectEachOther()
{
    QVERIFY(Open());
    Begin(TSide::Player);
    Play({"6", "6", "6", "p", "3", "1", "2", "2"});
    QVERIFY(OpenReview());
    TReviewWindow& review = *Form->ReviewWindow();
    QCOMPARE(review.Chart->PointCount(), 9);
    QVERIFY(review.Chart->width() >= 200);

    // A click on the fourth point (after the pass) picks the row of the pass.
    QTest::mouseClick(review.Chart, Qt::LeftButton, {}, review.Chart->PointAt(4).toPoint());
    QCOMPARE(review.Decisions->currentIndex().row(), 3);
    QCOMPARE(review.Chart->Selected(), 4);
    QVERIFY(review.Decisions->selectionModel()->isRowSelected(3, {}));

    // A click on a row's cell highlights its point; so do the arrow keys in the table.
    const QModelIndex cell = review.Decisions->model()->index(6, 2);
    QTest::mouseClick(review.Decisions->viewport(), Qt::LeftButton, {}, review.Decisions->visualRect(cell).center());
    QCOMPARE(review.Chart->Selected(), 7);
    QTest::keyClick(review.Decisions, Qt::Key_Up);
    QCOMPARE(review.Chart->Selected(), 6);
    // The arrow keys on the chart walk its points and the rows with them.
    review.Chart->setFocus();
    QTest::keyClick(review.Chart, Qt::Key_Right);
    QCOMPARE(review.Decisions->currentIndex().row(), 6);
    QVERIFY(QAccessible::queryAccessibleInterface(review.Chart)
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Ход 7: Игрок, бросить, 18 : 0, потеряно ")));
    // The start of the game has no row.
    QTest::mouseClick(review.Chart, Qt::LeftButton, {}, review.Chart->PointAt(0).toPoint());
    QCOMPARE(review.Chart->Selected(), 0);
    QVERIFY(review.Decisions->selectionModel()->selectedRows().isEmpty());
    // A point's tooltip names the move.
    const QPoint pass = review.Chart->PointAt(4).toPoint();
    QHelpEvent help(QEvent::ToolTip, pass, review.Chart->mapToGlobal(pass));
    QApplication::sendEvent(review.Chart, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("Ход 4: Игрок, передать, 0 : 0, потеряно ")),
             qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains(QStringLiteral("\nШанс Игрока: ")));
    // Far from the line nothing is picked.
    QCOMPARE(review.Chart->PointNear(review.Chart->PointAt(4).toPoint() + QPoint(0, 60)), -1);
}

void TestReviewWindow::openedOnceAndRaisedAfter()
{
    QVERIFY(Open());
    QCOMPARE(Form->findChildren<TReviewWindow*>().size(), 0);
    QCOMPARE(Form->ReviewItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // After the computer's items and the parameters that follow them.
    QCOMPARE(Form->N1->actions().indexOf(Form->ReviewItem), Form->N1->actions().indexOf(Form->ParametersItem) + 1);
    QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
    TReviewWindow* review = Form->ReviewWindow();
    QVERIFY(review);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(review));
    review->close();
    Activate(Form.get());
    QVERIFY(!review->isVisible());
    QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(review));
    Activate(Form.get());
    Form->ReviewItem->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(review));
    // A minimised window comes back.
    review->showMinimized();
    Activate(Form.get());
    Form->ReviewItem->trigger();
    QVERIFY(!review->isMinimized());
    QCOMPARE(Form->findChildren<TReviewWindow*>().size(), 1);
    QCOMPARE(Form->ReviewWindow(), review);
}

void TestReviewWindow::keysInEitherWindow()
{
    QVERIFY(Open());
    Begin(TSide::Player);
    QVERIFY(OpenReview());
    TReviewWindow& review = *Form->ReviewWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&review));
    // Enter and Esc in the review do not play.
    Form->CurrentGame.Dice.ScriptThrows({5});
    review.Decisions->setFocus();
    QTest::keyClick(review.Decisions, Qt::Key_Return);
    QCOMPARE(Form->CurrentGame.Player.GetCurrentScores(), 0);
    QCOMPARE(review.Decisions->rowCount(), 0);
    QTest::keyClick(review.Decisions, Qt::Key_Escape);
    QVERIFY(!review.isVisible()); // Esc closes the review, like a box
    QCOMPARE(Form->CurrentGame.Player.GetSumScores(), 0);
    QVERIFY(!Form->CurrentGame.PartnerActive);

    // The game's keys work in the game's window with the review open beside it.
    Form->ReviewItem->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&review));
    Activate(Form.get());
    QTest::keyClick(Form.get(), Qt::Key_Return);
    QCOMPARE(Form->CurrentGame.Player.GetCurrentScores(), 5);
    QCOMPARE(review.Decisions->rowCount(), 1);
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    QCOMPARE(Form->CurrentGame.Player.GetSumScores(), 5);
    QCOMPARE(review.Decisions->rowCount(), 2);
    QVERIFY(review.isVisible());
}

void TestReviewWindow::aRecordTheRulesRefuse_data()
{
    // Positions no game reaches, set as a test sets a game's scores, then the
    // move the record holds after them.
    QTest::addColumn<TPosition>("position");
    QTest::addColumn<QString>("move");
    QTest::newRow("a turn far past the goal") << TPosition{0, 0, 65535, TSide::Player} << "g";
    QTest::newRow("both banked and the turn near the goal") << TPosition{119, 119, 119, TSide::Player} << "p";
    QTest::newRow("banked past the goal") << TPosition{200, 0, 0, TSide::Partner} << "3";
}

// The review says it cannot show such a game, and the game goes on.
void TestReviewWindow::aRecordTheRulesRefuse()
{
    QFETCH(TPosition, position);
    QFETCH(QString, move);
    QVERIFY(Open());
    Begin(TSide::Player);
    TGameRecord record(7, TSide::Player, FinishScores);
    record.AddArranged(position);
    if (move == QLatin1String("g"))
        record.AddGiveUp(TSide::Player);
    else if (move == QLatin1String("p"))
        record.AddPass();
    else
        record.AddThrow(move.toInt());
    const QString label = QStringLiteral("14.12.2026 15:30 — Партия 7");
    Form->SideWindows().ShowStoredGameReview(record, label);
    TReviewWindow& review = *Form->ReviewWindow();
    QTRY_VERIFY_WITH_TIMEOUT(review.PlayerSummary->text() != QStringLiteral("…"), 60000);
    QCOMPARE(review.PlayerSummary->text(), QStringLiteral("Эту партию не показать: ее запись повреждена."));
    QCOMPARE(review.Decisions->rowCount(), 0);
    QCOMPARE(review.GameBox->currentText(), label);

    // The live game plays and is reviewed as ever.
    Activate(Form.get());
    Play({"4"});
    QCOMPARE(Form->CurrentGame.Player.GetCurrentScores(), 4);
    Activate(&review);
    review.GameBox->setFocus();
    QTest::keyClick(review.GameBox, Qt::Key_Down);
    QCOMPARE(review.GameBox->currentText(), QStringLiteral("Партия 2 (идёт)"));
    QCOMPARE(review.Decisions->rowCount(), 1);
}

// A kept game whose record was changed into one the rules refuse is left out
// of the statistics' list, so Enter there opens the games around it only.
void TestReviewWindow::aDamagedKeptGameIsNotListed()
{
    qint64 damaged = 0;
    {
        THistory history;
        QVERIFY(history.Open());
        QVERIFY(history.Clear());
        QVERIFY(TPracticeStore(history.Store()).Save({}));
        TGameRecord good(1, TSide::Player, FinishScores);
        good.AddThrow(6);
        good.AddGiveUp(TSide::Player);
        QVERIFY(history.Add({0, {}, TPlayMode::TwoPeople, good, {}, {}, {}, {}}));
        damaged = *history.Add({0, {}, TPlayMode::TwoPeople, good, {}, {}, {}, {}});
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
        db.setDatabaseName(THistory::DefaultPath());
        QVERIFY(db.open());
        QSqlQuery change(db);
        QVERIFY(change.exec(QStringLiteral("UPDATE game SET moves = '@0,0,65535,0;g' WHERE id = %1").arg(damaged)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));

    QVERIFY(Open());
    QTest::keyClick(Form.get(), Qt::Key_T, Qt::ControlModifier);
    TStatisticsWindow* statistics = Form->StatisticsWindow();
    QVERIFY(statistics);
    QVERIFY(QTest::qWaitForWindowExposed(statistics));
    QTRY_VERIFY(statistics->Answered() && statistics->ShownGame(0));
    QCOMPARE(statistics->GamesTable->model()->rowCount(), 1);
    QCOMPARE(statistics->ShownGame(0)->Record.ToText(), std::string("6g"));
    Activate(statistics);
    statistics->GamesTable->setFocus();
    QTest::keyClick(statistics->GamesTable, Qt::Key_Return);
    TReviewWindow* review = Form->ReviewWindow();
    QVERIFY(review);
    QTRY_VERIFY_WITH_TIMEOUT(review->PlayerSummary->text() != QStringLiteral("…"), 60000);
    QCOMPARE(review->Decisions->rowCount(), 2);
}

void TestReviewWindow::theRefusalFitsInEveryLanguage()
{
    TGameRecord record(7, TSide::Player, FinishScores);
    record.AddArranged({0, 0, 65535, TSide::Player});
    record.AddGiveUp(TSide::Player);
    for (const QString& language : GameLanguages()) {
        UseLanguage(language);
        QVERIFY(Open());
        Form->SideWindows().ShowStoredGameReview(record, QStringLiteral("7"));
        TReviewWindow& review = *Form->ReviewWindow();
        QTRY_VERIFY_WITH_TIMEOUT(review.PlayerSummary->text() != QStringLiteral("…"), 60000);
        const QString text = review.PlayerSummary->text();
        QVERIFY2(language == QLatin1String("ru") || !text.contains(QStringLiteral("запись")), qPrintable(text));
        QVERIFY2(review.PlayerSummary->width() >= review.PlayerSummary->sizeHint().width(), qPrintable(text));
        QVERIFY2(review.width() <= 640, qPrintable(language));
        Form.reset();
    }
}

void TestReviewWindow::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("playerSummary");
    QTest::addColumn<QString>("partnerSummary");
    QTest::addColumn<QStringList>("lastRow");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Игрок: решений 3, лучших ")
                             << QStringLiteral("Партнер: решений 1, лучших 0, потеряно ")
                             << QStringList{"4", "Партнер", "0 : 7", "0", "сдаться"};
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Player: 3 decisions, ")
                             << QStringLiteral("Partner: 1 decision, 0 best, ")
                             << QStringList{"4", "Partner", "0 : 7", "0", "give up"};
}

void TestReviewWindow::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, playerSummary);
    QFETCH(QString, partnerSummary);
    QFETCH(QStringList, lastRow);
    UseLanguage(language);
    QVERIFY(Open());
    Begin(TSide::Player);
    Play({"3", "4", "p", "g"});
    QVERIFY(OpenReview());
    TReviewWindow& review = *Form->ReviewWindow();
    QTest::keyClick(review.GameBox, Qt::Key_Up);
    QCOMPARE(review.Decisions->rowCount(), 4);
    QCOMPARE(Row(review.Decisions, 3).mid(0, 5), lastRow);
    const TGameReview expected = ReviewGame(*Strategy, Form->CurrentGame.Records().end()[-2]);
    const QString lost = QLocale().toString(std::round(1000 * expected.Player.ChanceLost) / 10 + 0.0, 'f', 1);
    const QString text = review.PlayerSummary->text();
    QVERIFY2(text.startsWith(playerSummary), qPrintable(text));
    QVERIFY2(review.PartnerSummary->text().startsWith(partnerSummary), qPrintable(review.PartnerSummary->text()));
    if (language == QStringLiteral("en")) {
        QVERIFY2(text.contains(QStringLiteral(" best, ") + lost + QStringLiteral(" % lost, luck +")), qPrintable(text));
        QCOMPARE(review.windowTitle(), QStringLiteral("Game review"));
        QCOMPARE(review.GameBox->itemText(1), QStringLiteral("Game 3 (in play)"));
    } else {
        QVERIFY2(text.contains(QStringLiteral(", потеряно ") + lost + QStringLiteral(" %, удача +")), qPrintable(text));
    }
    QVERIFY(!lost.contains(language == QStringLiteral("en") ? QLatin1Char(',') : QLatin1Char('.')));

    // Every text is whole on screen, in a window that stays small.
    for (QLabel* label : review.findChildren<QLabel*>()) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(review.rect().contains(label->geometry()));
    }
    QVERIFY(review.GameBox->width() >= review.GameBox->sizeHint().width());
    QVERIFY2(review.width() <= 640 && review.height() <= 520,
             qPrintable(QStringLiteral("%1x%2").arg(review.width()).arg(review.height())));
}

ZERADEZA_TEST_MAIN(TestReviewWindow)
#include "tst_reviewwindow.moc"
