/*
 * Drives the strategy window through the running game form and compares the map's cursor, its live
 * position and the label texts with expected values. One TStrategy solved in initTestCase supplies
 * the expected chances for the data rows and the rule case, so it must exist before any of them
 * run. The cases share OpenStrategy, which presses the menu shortcut on an already opened form and
 * waits until the map is solved and the window is active. Map points hold the points of the side
 * to move in x and the other side's in y, and the texts, the keys and the live position are
 * checked by that order.
 */
#include "MainForm.h"
#include "PassRule.h"
#include "PolicyChance.h"
#include "Strategy.h"
#include "StrategyMap.h"
#include "StrategyWindow.h"
#include "Strength.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QAccessible>

#include <cmath>
#include <optional>

namespace {

// The Russian way of writing a share as percent, worked out apart from the window's.
QString RussianPercent(double share)
{
    // Rounds to a tenth of a percent before formatting: 0.3286 becomes 328.6, then 329, then 32.9,
    // written "32,9 %". Adding 0.0 turns a negative zero into a plain one, so no minus sign can
    // appear before "0,0". QString::number ignores the locale, so there is a dot to replace.
    return QString::number(std::round(1000 * share) / 10 + 0.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
           + QStringLiteral(" %");
}

QString Where(const TStrategyMapView& map)
{
    // cursorByKeys builds the same "x, y" text from its expected point, so the two are compared as
    // strings.
    return QStringLiteral("%1, %2").arg(map.Cursor().x()).arg(map.Cursor().y());
}

} // namespace

// The strategy window, opened from the game's menu and driven by real keys and clicks.
class TestStrategyWindow : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openedOnceAndRaisedAfter();
    void waitsForTheStrategy();
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
    void cursorByKeys_data();
    void cursorByKeys();
    void cursorByMouse();
    void cellTexts_data();
    void cellTexts();
    void theRule();
    void ruleBoundaryToggled();
    void followsTheGame();
    void keysDoNotPlay();
    void textsFit_data();
    void textsFit();

private:
    [[nodiscard]] bool OpenStrategy();

    // Optional, so that the solve runs in initTestCase and not when the test object is built. The
    // data functions dereference it without a check, which holds because Qt Test calls
    // initTestCase before them.
    std::optional<TStrategy> Strategy;
};

void TestStrategyWindow::initTestCase()
{
    // Makes Qt behave as if an assistive client were attached, so the windows' accessibility
    // updates run during the cases too.
    QAccessible::setActive(true);
    Strategy.emplace();
}

void TestStrategyWindow::init()
{
    // Some cases change the language; each begins in Russian.
    UseLanguage(QStringLiteral("ru"));
    // Comes after the language is set, so that whatever the fixture builds from here on is already
    // in Russian.
    SetUp();
}

void TestStrategyWindow::cleanup()
{
    TearDown();
}

bool TestStrategyWindow::OpenStrategy()
{
    // The shortcut belongs to the game's form, so the form must be open and the key must go to it,
    // not to the strategy window.
    QTest::keyClick(Form.get(), Qt::Key_G, Qt::ControlModifier);
    TStrategyWindow* window = Form->StrategyWindow();
    // The tests are joined in this order on purpose: a missing window gives false before the
    // lambdas could use the pointer, then the solve gets up to a minute, then the window must
    // become the active one. The last wait matters to the cases that check focus straight
    // afterwards.
    return window && QTest::qWaitFor([window] { return window->Map->Solved(); }, 60000)
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void TestStrategyWindow::openedOnceAndRaisedAfter()
{
    QVERIFY(Open());
    QVERIFY(!Form->StrategyWindow()); // nothing of it before it is first wanted
    QCOMPARE(Form->findChildren<TStrategyWindow*>().size(), 0);
    QCOMPARE(Form->StrategyItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The strategy item stands directly after the statistics item in the menu. The index is taken
    // relative to that neighbour, so items added above both don't break the check.
    QCOMPARE(Form->N1->actions().indexOf(Form->StrategyItem), Form->N1->actions().indexOf(Form->StatisticsItem) + 1);
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Стратегия"));
    QVERIFY(!window.isModal());
    // The map has the focus as soon as the window opens, so arrow keys work without a click first.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Map));
    QCOMPARE(window.Map->accessibleName(), QStringLiteral("Карта стратегии"));
    QCOMPARE(window.PositionLabel->accessibleDescription(), QStringLiteral("Позиция"));
    QCOMPARE(window.RuleLabel->accessibleDescription(), QStringLiteral("Правило"));
    QVERIFY(window.Map->width() >= 360 && window.Map->height() >= 360);
    // The map grows with the window.
    const QRect small = window.Map->CellRect(0, 0);
    window.resize(window.width() + 200, window.height() + 200);
    // Polled, because the layout gives the map its new size through events after resize() has
    // returned.
    QTRY_VERIFY(window.Map->CellRect(0, 0).width() > small.width());

    // Closing must hide the window and not delete it: the reference taken above is used again
    // below, and the same object has to come back when the item is triggered.
    window.close();
    QVERIFY(!window.isVisible());
    Form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form.get()));
    Form->StrategyItem->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&window));
    // A minimized window needs more than activation. Triggering the item has to restore it, and
    // the count at the end proves that none of the three openings made a second window.
    window.showMinimized();
    Form->activateWindow();
    Form->StrategyItem->trigger();
    QVERIFY(!window.isMinimized());
    QCOMPARE(Form->findChildren<TStrategyWindow*>().size(), 1);
}

// The solve begins with the window's first opening and is not waited for:
// the window shows at once and says the strategy is being worked out.
void TestStrategyWindow::waitsForTheStrategy()
{
    QVERIFY(Open());
    // OpenStrategy is not used here, since it would wait out the solve, and the state before the
    // solve is what the next checks need.
    Form->StrategyItem->trigger();
    TStrategyWindow* window = Form->StrategyWindow();
    QVERIFY(window->isVisible());
    QVERIFY(!window->Map->Solved());
    QCOMPARE(window->PositionLabel->text(), QStringLiteral("Стратегия рассчитывается…"));
    QTRY_VERIFY_WITH_TIMEOUT(window->Map->Solved(), 60000);
    QVERIFY(window->PositionLabel->text().startsWith(QStringLiteral("Свои 0, у соперника 0: ")));
    // Polled apart from the map, so the case doesn't demand that the rule's sentence be there at
    // the moment Solved() turns true.
    QTRY_VERIFY(window->RuleLabel->text().startsWith(QStringLiteral("Правило: ")));
}

void TestStrategyWindow::cursorByKeys_data()
{
    QTest::addColumn<QPoint>("start");
    // The key travels as an int and is cast back to Qt::Key when it is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("right") << QPoint(50, 50) << int(Qt::Key_Right) << false << QPoint(51, 50);
    QTest::newRow("left") << QPoint(50, 50) << int(Qt::Key_Left) << false << QPoint(49, 50);
    // Up raises y, the other side's points, so the map's vertical axis grows upwards, against the
    // direction of widget coordinates.
    QTest::newRow("up: the other's points") << QPoint(50, 50) << int(Qt::Key_Up) << false << QPoint(50, 51);
    QTest::newRow("down") << QPoint(50, 50) << int(Qt::Key_Down) << false << QPoint(50, 49);
    // With Ctrl the step is ten cells instead of one.
    QTest::newRow("Ctrl+Right") << QPoint(50, 50) << int(Qt::Key_Right) << true << QPoint(60, 50);
    QTest::newRow("Ctrl+Left") << QPoint(50, 50) << int(Qt::Key_Left) << true << QPoint(40, 50);
    QTest::newRow("Ctrl+Up") << QPoint(50, 50) << int(Qt::Key_Up) << true << QPoint(50, 60);
    QTest::newRow("Ctrl+Down") << QPoint(50, 50) << int(Qt::Key_Down) << true << QPoint(50, 40);
    QTest::newRow("stops at 0") << QPoint(0, 5) << int(Qt::Key_Left) << false << QPoint(0, 5);
    // A long step that would leave the map ends on its edge and is not dropped: 4 - 10 gives 0
    // here, and 115 + 10 gives 119 in the last row.
    QTest::newRow("Ctrl stops at 0") << QPoint(4, 5) << int(Qt::Key_Left) << true << QPoint(0, 5);
    QTest::newRow("stops at 119") << QPoint(3, 119) << int(Qt::Key_Up) << false << QPoint(3, 119);
    QTest::newRow("Ctrl stops at 119") << QPoint(115, 3) << int(Qt::Key_Right) << true << QPoint(119, 3);
}

void TestStrategyWindow::cursorByKeys()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(bool, control);
    QFETCH(QPoint, end);
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    // It starts on the live position: the Player to move at 0 : 0.
    QCOMPARE(window.Map->Cursor(), QPoint(0, 0));
    window.Map->SetCursor(start.x(), start.y());
    QTest::keyClick(window.Map, static_cast<Qt::Key>(key), control ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(Where(*window.Map), QStringLiteral("%1, %2").arg(end.x()).arg(end.y()));
    QVERIFY2(window.PositionLabel->text().startsWith(QStringLiteral("Свои %1, у соперника %2: ").arg(end.x()).arg(end.y())),
             qPrintable(window.PositionLabel->text()));
}

void TestStrategyWindow::cursorByMouse()
{
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    TStrategyMapView* map = window.Map;
    // Moving the pointer is enough to move the cursor, with no button pressed. The centre of the
    // cell is used so that rounding at cell borders can't pick a neighbour.
    QTest::mouseMove(map, map->CellRect(35, 60).center());
    QTRY_COMPARE(map->Cursor(), QPoint(35, 60));
    // The chance is written out as a literal here, so this check depends neither on the reference
    // strategy nor on RussianPercent.
    QCOMPARE(window.PositionLabel->text(),
             QStringLiteral("Свои 35, у соперника 60: передавать, набрав 24; шанс на победу в начале хода 32,9 %"));
    // This click and the next go to opposite corners, (119, 0) and (0, 119), so swapped axes or a
    // map drawn upside down would show.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->CellRect(119, 0).center());
    QCOMPARE(map->Cursor(), QPoint(119, 0));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(map));
    QTest::mouseClick(map, Qt::LeftButton, {}, map->CellRect(0, 119).center());
    QCOMPARE(map->Cursor(), QPoint(0, 119));
    // Off the map, on the legend, the cursor stays.
    QTest::mouseMove(map, QPoint(map->width() - 3, map->height() / 2));
    QCOMPARE(map->Cursor(), QPoint(0, 119));
}

void TestStrategyWindow::cellTexts_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("text");
    // The expected chances come from the reference solve and not from the window, and the turn
    // total is 0 because the text speaks of the chance at the start of the turn.
    const TStrategy& s = *Strategy;
    QTest::newRow("pass") << QPoint(35, 60)
                          << QStringLiteral("Свои 35, у соперника 60: передавать, набрав 24; шанс на победу в начале хода ")
                                 + RussianPercent(s.WinChance(35, 60, 0));
    QTest::newRow("to the goal") << QPoint(35, 110)
                                 << QStringLiteral("Свои 35, у соперника 110: бросать до победы; шанс на победу в начале хода ")
                                        + RussianPercent(s.WinChance(35, 110, 0));
    QTest::newRow("near the goal again") << QPoint(0, 78)
                                         << QStringLiteral("Свои 0, у соперника 78: передавать, набрав 33; шанс на победу "
                                                           "в начале хода ")
                                                + RussianPercent(s.WinChance(0, 78, 0))
                                                + QStringLiteral("; у самой цели снова бросать");
    // Passing is right only inside a band here: the text says to pass from 37 and to throw again
    // from 42, so 37 to 41 are the totals to pass with. The row above has such a second threshold
    // too, but words it as near the goal.
    QTest::newRow("again far from the goal") << QPoint(0, 91)
                                             << QStringLiteral("Свои 0, у соперника 91: передавать, набрав 37; шанс на "
                                                               "победу в начале хода ")
                                                    + RussianPercent(s.WinChance(0, 91, 0))
                                                    + QStringLiteral("; набрав 42, снова бросать");
}

void TestStrategyWindow::cellTexts()
{
    QFETCH(QPoint, cell);
    QFETCH(QString, text);
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    window.Map->SetCursor(cell.x(), cell.y());
    QCOMPARE(window.PositionLabel->text(), text);
    // At a small goal: throwing again 11 short of 40 is not near the goal.
    const TStrategy small(40);
    // PositionText and MapCell are called directly, since the window is checked above with the
    // full game's goal only. The second threshold is 29, and 40 - 29 leaves the 11 points named
    // above.
    QCOMPARE(PositionText(0, 0, MapCell(small, 0, 0)),
             QStringLiteral("Свои 0, у соперника 0: передавать, набрав 18; шанс на победу в начале хода ")
                 + RussianPercent(small.WinChance(0, 0, 0)) + QStringLiteral("; набрав 29, снова бросать"));
    // The same cell with the flag forced on: the ending must change from the number 29 to the
    // near-goal wording, so the flag alone decides between the two.
    TMapCell nearGoal = MapCell(small, 0, 0);
    nearGoal.AgainNearGoal = true;
    QVERIFY(PositionText(0, 0, nearGoal).endsWith(QStringLiteral("; у самой цели снова бросать")));
}

void TestStrategyWindow::theRule()
{
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    const TAgainstPerfect perfect(*Strategy);
    // Works out the rule's winning chance against perfect play from the decision function alone,
    // so the percentage in the window's sentence is checked against a separate calculation.
    const double rule = perfect.Chance([](std::int32_t own, std::int32_t other, std::int32_t turn) {
        return BestRule.Throws(own, other, turn);
    });
    // The sentence's own formula gives, for 0 points against 45, 20 + 45 / 9 = 25 as the total to
    // pass with. The rule's share is calculated above, while the 45,7 % of passing at 20 is a
    // fixed literal.
    QTRY_COMPARE(window.RuleLabel->text(),
             QStringLiteral("Правило: пока у обоих меньше 91 очка, передавайте, набрав за ход 20 + (очки соперника − "
                            "свои) / 9; потом бросайте до победы. Против идеальной игры оно выигрывает ")
                 + RussianPercent(rule) + QStringLiteral(" партий, «передавать с 20» — 45,7 %."));
}

void TestStrategyWindow::ruleBoundaryToggled()
{
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    // Parks the cursor in the far corner, so its marking doesn't touch the points compared below
    // and stays the same in each picture.
    window.Map->SetCursor(119, 119);
    QVERIFY(!window.RuleBox->isChecked());
    const QImage perfect = window.Map->grab().toImage();
    // The click lands near the left edge, where a check box has its indicator, and not in the
    // middle of the widget, which may lie beyond the text.
    QTest::mouseClick(window.RuleBox, Qt::LeftButton, {}, QPoint(8, window.RuleBox->height() / 2));
    QVERIFY(window.Map->RuleShown());
    const QImage withRule = window.Map->grab().toImage();
    QVERIFY(withRule != perfect);
    // The rule's line between the bands at 91: drawn where R is, left of the
    // cell (91, 10) and above (10, 90); away from its boundaries nothing changes.
    const auto differs = [&](const QPoint& at) { return withRule.pixel(at) != perfect.pixel(at); };
    const QRect race = window.Map->CellRect(91, 10);
    QVERIFY(differs(QPoint(race.left(), race.center().y())));
    // A cell well inside the area where both sides have 91 or more, with no boundary of the rule
    // near it.
    QVERIFY(!differs(window.Map->CellRect(110, 110).center()));
    QTest::keyClick(window.RuleBox, Qt::Key_Space);
    QVERIFY(!window.Map->RuleShown());
    window.Map->setFocus(); // the map's focus frame was in the first picture
    // The whole picture must match again, so switching the rule off has to leave no trace of its
    // lines.
    QCOMPARE(window.Map->grab().toImage(), perfect);
}

void TestStrategyWindow::followsTheGame()
{
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    QCOMPARE(window.Map->Live(), QPoint(0, 0));
    Form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form.get()));
    // Which side begins is not fixed, so the case remembers it and checks for the opposite side
    // after the pass.
    const bool partnerFirst = Form->CurrentGame.PartnerActive;
    Form->CurrentGame.Dice.ScriptThrows({6, 5});
    QTest::keyClick(Form.get(), Qt::Key_Return);
    QTest::keyClick(Form.get(), Qt::Key_Return);
    QTest::keyClick(Form.get(), Qt::Key_Escape); // banks 11 and hands the die over
    QCOMPARE(Form->CurrentGame.PartnerActive, !partnerFirst);
    QCOMPARE(window.Map->Live(), QPoint(0, 11)); // the other side to move, 11 behind
    Form->CurrentGame.Dice.ScriptThrows({4});
    QTest::keyClick(Form.get(), Qt::Key_Return);
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    // The second side banked 4, so the first is to move again with 11 against 4. The live point
    // swaps its coordinates at each change of turn.
    QCOMPARE(window.Map->Live(), QPoint(11, 4));
    // The cursor stays where the person put it; reopened, it starts on the live position.
    window.Map->SetCursor(70, 70);
    // A thrown 1 ends the turn with nothing banked, so the sums stay 11 and 4 and only the side to
    // move changes, which gives (4, 11).
    Form->CurrentGame.Dice.ScriptThrows({1});
    QTest::keyClick(Form.get(), Qt::Key_Return);
    QCOMPARE(window.Map->Live(), QPoint(4, 11));
    QCOMPARE(window.Map->Cursor(), QPoint(70, 70));
    window.close();
    Form->StrategyItem->trigger();
    QCOMPARE(window.Map->Cursor(), QPoint(4, 11));
    QVERIFY(window.PositionLabel->text().startsWith(QStringLiteral("Свои 4, у соперника 11: ")));
}

void TestStrategyWindow::keysDoNotPlay()
{
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    // If Return reached the game from the map, this 5 would be thrown and would show in the turn
    // scores.
    Form->CurrentGame.Dice.ScriptThrows({5});
    QTest::keyClick(window.Map, Qt::Key_Return);
    // Both sides are added up because either of them may hold the die.
    QCOMPARE(Form->CurrentGame.Player.GetCurrentScores() + Form->CurrentGame.Partner.GetCurrentScores(), 0);
    QTest::keyClick(window.Map, Qt::Key_Escape);
    QVERIFY(!window.isVisible()); // Esc closes the window, like a box
    QCOMPARE(Form->CurrentGame.Player.GetSumScores() + Form->CurrentGame.Partner.GetSumScores(), 0);
}

void TestStrategyWindow::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("position");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Стратегия") << QStringLiteral("Свои 0, у соперника 78: ");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Strategy") << QStringLiteral("Own 0, opponent 78: ");
}

void TestStrategyWindow::textsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, position);
    // Overrides the Russian set in init, and has to come before the windows are opened so that
    // they appear in the row's language.
    UseLanguage(language);
    QVERIFY(Open());
    QVERIFY(OpenStrategy());
    TStrategyWindow& window = *Form->StrategyWindow();
    // The position whose sentence carries the extra ending about throwing again near the goal, so
    // the label is tested with a long text.
    window.Map->SetCursor(0, 78);
    QCOMPARE(window.windowTitle(), title);
    QVERIFY2(window.PositionLabel->text().startsWith(position), qPrintable(window.PositionLabel->text()));
    QTRY_VERIFY(window.RuleLabel->text().contains(language == QStringLiteral("en") ? QStringLiteral("45.7 %") : QStringLiteral("45,7 %")));
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Polled, since a new text changes a label's height only when the layout next runs.
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        QVERIFY(window.rect().contains(label->geometry()));
    }
    QVERIFY(window.RuleBox->width() >= window.RuleBox->sizeHint().width());
    QVERIFY(window.Map->width() >= window.Map->minimumSizeHint().width());
}

// The class with Q_OBJECT is defined in this .cpp, so its meta-object code has to be included
// here, after the class.
ZERADEZA_TEST_MAIN(TestStrategyWindow)
#include "tst_strategywindow.moc"
