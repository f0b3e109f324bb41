/*
 * Gives commands to the real main window by mouse clicks and menu actions, then compares the
 * game's state, the display and the recorded dialogs with what is expected. The largest test is a
 * table whose rows hold a position, the scripted throws, a command with the way it is given, and
 * the position afterwards. To play a row, the test arranges the position, clears the log, queues
 * the throws and gives the command, in that order. The smaller tests deal with the message after a
 * win, the idle side's panel, typing into the victory boxes and leaving the game. SetUp and
 * TearDown of the fixture surround each row.
 */
#include "DisplayCheck.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QToolButton>

namespace {

// A pair that Give has no branch for falls back to the menu action, for example Throw with
// ToolBar.
enum class Via { Panel, Menu, ToolBar, Button };
enum class Command { Throw, Pass, NewGame, GiveUp };

// One position of both sides. Current means the points of the running turn, sum the points kept by
// earlier passes. In braces the Player's pair comes before the Partner's: {true, 0, 0, 9, 30} is a
// Partner with 9 running points on top of 30. The wins may be left out and are then 0.
struct TSides
{
    bool partnerActive;
    int playerCurrent, playerSum, partnerCurrent, partnerSum;
    int playerWins = 0, partnerWins = 0;
};

} // namespace

// Columns of test data need types known to Qt's meta-type system, and the macro has to stand
// outside the namespace that holds them.
Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(TSides)

// Two people playing through the window's own controls, with scripted throws.
class TestCommands : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commands_data();
    void commands();
    void winShowsTheMessageAfterTheNewGameIsDisplayed();
    void disabledPanelRefusesClicks();
    void typingIntoAVictoryBoxChangesNothing();
    void exitClosesWithoutAQuestion_data();
    void exitClosesWithoutAQuestion();

private:
    void Give(TMainForm& form, Command command, Via via);
};

void TestCommands::init()
{
    SetUp();
}

void TestCommands::cleanup()
{
    TearDown();
}

// Carries out one command the way a person would. The panels have separate buttons for the two
// sides, so the side is taken from the game's die holder; the menu and tool bar controls serve
// whichever side that is.
void TestCommands::Give(TMainForm& form, Command command, Via via)
{
    const bool partner = form.CurrentGame.PartnerActive;
    switch (command) {
    case Command::Throw:
        if (via == Via::Panel)
            QTest::mouseClick(partner ? form.Button1 : form.Step, Qt::LeftButton);
        else
            form.UseDiceItem->trigger();
        break;
    case Command::Pass:
        if (via == Via::Panel)
            QTest::mouseClick(partner ? form.PartnerStep : form.PlayerStep, Qt::LeftButton);
        else if (via == Via::ToolBar)
            QTest::mouseClick(form.StepItemBtn, Qt::LeftButton);
        else
            form.NextItem->trigger();
        break;
    case Command::NewGame:
        if (via == Via::ToolBar)
            QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
        else
            form.NewGameItem->trigger();
        break;
    // One button serves both sides, so neither the side nor via plays a part here.
    case Command::GiveUp:
        QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
        break;
    }
}

void TestCommands::commands_data()
{
    QTest::addColumn<TSides>("before");
    // Used up in order: the command's own throw comes first, and a game that starts takes the next
    // value as its draw. A draw of 1 to 3 gives the Player the die, 4 to 6 the Partner.
    QTest::addColumn<QList<int>>("throws");
    QTest::addColumn<Command>("command");
    QTest::addColumn<Via>("via");
    QTest::addColumn<TSides>("after");
    QTest::addColumn<int>("newGames");
    QTest::addColumn<int>("face"); // 0: the blank die
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("beeps");

    const QStringList none;
    const QStringList newGame{QStringLiteral("Новая Игра!")};
    for (Via via : {Via::Panel, Via::Menu}) {
        const char* how = via == Via::Panel ? "panel" : "menu";
        QTest::addRow("%s: throw of 5 on 7", how)
            << TSides{false, 7, 0, 0, 0} << QList<int>{5} << Command::Throw << via << TSides{false, 12, 0, 0, 0} << 0
            << 5 << none << 0;
        // A 1 wipes the 9 running points, leaves the sum of 30 alone and hands over the die.
        QTest::addRow("%s: partner throws a 1", how)
            << TSides{true, 0, 0, 9, 30} << QList<int>{1} << Command::Throw << via << TSides{false, 0, 0, 0, 30} << 0
            << 1 << none << 0;
        QTest::addRow("%s: player throws a 1", how)
            << TSides{false, 14, 20, 0, 5} << QList<int>{1} << Command::Throw << via << TSides{true, 0, 20, 0, 5} << 0
            << 1 << none << 0;
        // 110 + 6 + 4 = 120 is a win. The points of both sides return to 0, the Player's wins go
        // up by one, and the 2 is the draw of the next game: it gives the Player the die and is
        // the face left on view.
        QTest::addRow("%s: winning throw 110+6 with a 4", how)
            << TSides{false, 6, 110, 3, 50} << QList<int>{4, 2} << Command::Throw << via
            << TSides{false, 0, 0, 0, 0, 1, 0} << 1 << 2 << newGame << 1;
        // 104 + 10 + 6 = 120 wins as well, and the draw of 5 lets the Partner begin the next game.
        QTest::addRow("%s: partner wins with a 6, draw 5", how)
            << TSides{true, 0, 0, 10, 104} << QList<int>{6, 5} << Command::Throw << via
            << TSides{true, 0, 0, 0, 0, 0, 1} << 1 << 5 << newGame << 1;
        // 117 + 2 = 119 stays one short of the goal, so the 2 counts as running points and the
        // turn goes on.
        QTest::addRow("%s: 119 is not yet a win", how)
            << TSides{false, 0, 117, 0, 0} << QList<int>{2} << Command::Throw << via
            << TSides{false, 2, 117, 0, 0} << 0 << 2 << none << 0;
    }
    for (Via via : {Via::Panel, Via::Menu, Via::ToolBar}) {
        const char* how = via == Via::Panel ? "panel" : via == Via::Menu ? "menu" : "tool bar";
        // A pass moves the running points to the sum, 40 + 17 = 57, and leaves the die blank,
        // hence face 0.
        QTest::addRow("%s: player passes 17 onto 40", how)
            << TSides{false, 17, 40, 0, 0} << QList<int>{} << Command::Pass << via << TSides{true, 0, 57, 0, 0} << 0
            << 0 << none << 0;
        QTest::addRow("%s: partner passes an empty turn", how)
            << TSides{true, 0, 33, 0, 12} << QList<int>{} << Command::Pass << via << TSides{false, 0, 33, 0, 12} << 0
            << 0 << none << 0;
    }
    for (Via via : {Via::Menu, Via::ToolBar}) {
        const char* how = via == Via::Menu ? "menu" : "tool bar";
        // Unlike a game that follows a win, one started by command shows the blank die after its
        // draw, with no message and no beep. The wins of 2 and 1 are kept.
        QTest::addRow("%s: new game mid-game, draw 3", how)
            << TSides{true, 8, 60, 20, 90, 2, 1} << QList<int>{3} << Command::NewGame << via
            << TSides{false, 0, 0, 0, 0, 2, 1} << 1 << 0 << none << 0;
    }
    // The side holding the die loses by giving up, so the win goes to the other one: here the
    // Player goes from 0 to 1, in the next row the Partner from 3 to 4.
    QTest::newRow("partner holds the die and gives up")
        << TSides{true, 4, 70, 9, 100} << QList<int>{6} << Command::GiveUp << Via::Button
        << TSides{true, 0, 0, 0, 0, 1, 0} << 1 << 0 << none << 0;
    QTest::newRow("player holds the die and gives up")
        << TSides{false, 4, 70, 9, 100, 3, 3} << QList<int>{1} << Command::GiveUp << Via::Button
        << TSides{false, 0, 0, 0, 0, 3, 4} << 1 << 0 << none << 0;
}

// Adds the wins and the die's face to what the shared Arrange sets. They have to be in place
// before that call, because its refresh is what brings them to the window.
static void Arrange(TMainForm& form, const TSides& s)
{
    TGame& g = form.CurrentGame;
    g.Player.VictoryCount = s.playerWins;
    g.Partner.VictoryCount = s.partnerWins;
    // A face that no case expects afterwards, shown by the arrangement's refresh.
    g.Dice.Value = 6;
    // TArrangement puts sums before running points and the Partner before the Player, so the
    // values change places here.
    Arrange(form, TArrangement{s.partnerActive, s.partnerSum, s.playerSum, s.partnerCurrent, s.playerCurrent});
}

void TestCommands::commands()
{
    QFETCH(TSides, before);
    QFETCH(QList<int>, throws);
    QFETCH(Command, command);
    QFETCH(Via, via);
    QFETCH(TSides, after);
    QFETCH(int, newGames);
    QFETCH(int, face);
    QFETCH(QStringList, messages);
    QFETCH(int, beeps);

    TMainForm& form = MakeForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Arrange(form, before);
    QCOMPARE(DisplayMismatches(form), QStringList());
    QCOMPARE(form.Image->accessibleName(), QStringLiteral("Кубик: 6"));
    // Leaves in the log just what the command itself causes.
    Table->Log.Clear();
    // The column newGames counts from this number, since the window already has a game when it
    // opens.
    const int games = form.CurrentGame.GetGameCount();
    for (int t : throws)
        form.CurrentGame.Dice.ScriptThrows({t});

    Give(form, command, via);

    const TGame& g = form.CurrentGame;
    QCOMPARE(g.PartnerActive, after.partnerActive);
    QCOMPARE(g.Player.GetCurrentScores(), after.playerCurrent);
    QCOMPARE(g.Player.GetSumScores(), after.playerSum);
    QCOMPARE(g.Partner.GetCurrentScores(), after.partnerCurrent);
    QCOMPARE(g.Partner.GetSumScores(), after.partnerSum);
    QCOMPARE(g.Player.GetVictoryCount(), after.playerWins);
    QCOMPARE(g.Partner.GetVictoryCount(), after.partnerWins);
    QCOMPARE(g.GetGameCount(), games + newGames);
    // An empty list means that the window agrees with the game's state checked above.
    QCOMPARE(DisplayMismatches(form), QStringList());
    QCOMPARE(form.Image->accessibleName(),
             face ? QStringLiteral("Кубик: %1").arg(face) : QStringLiteral("Кубик: пусто"));
    // The accessible name alone would not reveal a wrong picture, so the image is compared too.
    // The path is relative and depends on the working directory; 0.jpg is the blank die.
    auto picture = TJPEGImage::Create();
    picture->LoadFromFile(QStringLiteral("Pictures/%1.jpg").arg(face));
    QCOMPARE(form.Image->Picture(), picture->Picture());
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message), messages);
    QCOMPARE(Table->Log.Count(TDialogRecord::Beep), beeps);
    QCOMPARE(Table->Log.Count(TDialogRecord::Error), 0);
    // first() needs a list with something in it, which a beep guarantees. On a win the beep has to
    // come before the message.
    if (beeps)
        QCOMPARE(Table->Log.Records.first().kind, TDialogRecord::Beep);
}

void TestCommands::winShowsTheMessageAfterTheNewGameIsDisplayed()
{
    TMainForm& form = MakeForm();
    QString shownWhenAsked;
    // The callback runs when the message is recorded and so catches what the window shows at that
    // moment. reset() ends the recording before the result is compared.
    auto recorder = std::make_unique<TDialogRecorder>([&](const TDialogRecord& r) {
        if (r.kind == TDialogRecord::Message)
            shownWhenAsked = form.PlayCount->text() + QLatin1Char('|') + form.Balance->text() + QLatin1Char('|')
                + form.PlayerSumScores->text() + QLatin1Char('|') + form.PlayerCurrentScores->text();
    });
    // 110 + 6 + 4 = 120 wins, and the 1 is the next draw. The expected text therefore shows game
    // 2, a score of 1 : 0 and no points for the Player.
    form.CurrentGame.PartnerActive = false;
    form.CurrentGame.Player.SumScores = 110;
    form.CurrentGame.Player.CurrentScores = 6;
    form.CurrentGame.Dice.ScriptThrows({4, 1});
    form.StepClick(nullptr);
    recorder.reset();
    QCOMPARE(shownWhenAsked, QStringLiteral("2|Счет  1 : 0|0|0"));
}

void TestCommands::disabledPanelRefusesClicks()
{
    TMainForm& form = MakeForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The opening draw is not scripted, so the test works out which side is idle instead of
    // assuming one.
    const bool partner = form.CurrentGame.PartnerActive;
    QGroupBox* idle = partner ? form.PlayerGroupBox : form.PartnerGroupBox;
    QVERIFY(!idle->isEnabled());
    // The idle panel is disabled yet keeps the text colours of an active one.
    const QPalette p = idle->palette();
    QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Active, QPalette::WindowText));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text));
    // With a 5, a throw that got through would leave 5 running points. A 1 would leave none and
    // hide it. A pass would show in PartnerActive.
    form.CurrentGame.Dice.ScriptThrows({5});
    QTest::mouseClick(partner ? form.Step : form.Button1, Qt::LeftButton);
    QTest::mouseClick(partner ? form.PlayerStep : form.PartnerStep, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.PartnerActive, partner);
    QCOMPARE(form.CurrentGame.Player.GetCurrentScores() + form.CurrentGame.Partner.GetCurrentScores(), 0);
    QLineEdit* idleBox = partner ? form.PlayerVictoryCount : form.PartnerVictoryCount;
    QTest::keyClicks(idleBox, QStringLiteral("9"));
    QCOMPARE(idleBox->text(), QStringLiteral("0"));
}

void TestCommands::typingIntoAVictoryBoxChangesNothing()
{
    TMainForm& form = MakeForm();
    // Typed keys go to the focused box, which needs an active window.
    QVERIFY(ShowActive(form));
    QLineEdit* box = form.CurrentGame.PartnerActive ? form.PartnerVictoryCount : form.PlayerVictoryCount;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("99"));
    // The typed digits follow the 0 already in the box. They do not reach the victory counts, and
    // the refresh of the next game writes the real number back.
    QCOMPARE(box->text(), QStringLiteral("099"));
    QCOMPARE(form.CurrentGame.Player.GetVictoryCount() + form.CurrentGame.Partner.GetVictoryCount(), 0);
    form.CurrentGame.Dice.ScriptThrows({3});
    form.NewGameItem->trigger();
    QCOMPARE(box->text(), QStringLiteral("0"));
    QCOMPARE(DisplayMismatches(form), QStringList());
}

void TestCommands::exitClosesWithoutAQuestion_data()
{
    QTest::addColumn<Via>("via");
    QTest::newRow("tool bar") << Via::ToolBar;
    QTest::newRow("menu") << Via::Menu;
}

void TestCommands::exitClosesWithoutAQuestion()
{
    QFETCH(Via, via);
    TMainForm& form = MakeForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (via == Via::ToolBar)
        QTest::mouseClick(form.GameExitItemBtn, Qt::LeftButton);
    else
        form.GameExitItem->trigger();
    // Checked right after the command: the window has to be gone with no answer given.
    QVERIFY(!form.isVisible());
    QVERIFY(Table->Log.Records.isEmpty());
}

ZERADEZA_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
