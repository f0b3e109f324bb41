/*
 * Tests the computer in the Partner's seat by letting it play inside the real window while the
 * test runs the event loop. A typical test opens the window with a mode and a pace, scripts the
 * throws, arranges a position and waits until the die changes hands or no step is pending. What a
 * turn should come to is worked out apart from the window, by asking TStrategy about the same
 * throws. A pace of one hour keeps the computer still while a test looks or clicks; a few
 * milliseconds let it finish its turn. Movement is judged against the position kept in Arranged.
 */
#include "ComputerPartner.h"
#include "DisplayCheck.h"
#include "MainForm.h"
#include "Strategy.h"
#include "TestSupport.h"
#include "WindowSystem.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <optional>

using namespace std::chrono_literals;

namespace {

// What the Partner's turn should come to when the strategy plays it with these throws.
struct TTurnOutcome
{
    // The sum after the turn. It grows by a pass alone; after a 1 or a win it still holds the old
    // value, and for a win the test looks at the victory count instead.
    int partnerSum;
    bool won = false;
    bool passed = false;
    // Includes the 1 or the winning throw that ends the turn, but not the draw of the next game.
    int throwsUsed = 0;
};

// Plays one turn of the Partner on paper, asking the strategy before each throw, so a turn can end
// in a pass without a throw. From 40 : 40 with throws 4 and 1, a strategy that throws twice gets 4
// points, loses them to the 1 and ends with the sum still 40 and two throws used.
TTurnOutcome PlayByTheBook(const TStrategy& strategy, const TArrangement& from, const QList<int>& throws)
{
    int turn = from.partnerCurrent;
    TTurnOutcome outcome{from.partnerSum};
    for (;;) {
        if (!strategy.ShouldThrow(from.partnerSum, from.playerSum, turn)) {
            outcome.partnerSum += turn;
            outcome.passed = true;
            return outcome;
        }
        // at() demands a valid index, so a row must bring enough throws for the strategy to reach
        // a pass, a 1 or a win.
        const int value = throws.at(outcome.throwsUsed++);
        if (value == 1)
            return outcome;
        turn += value;
        // The goal is checked right after the throw, so a win needs no pass: 115 + 6 = 121 ends
        // the turn at once.
        if (from.partnerSum + turn >= FinishScores) {
            outcome.won = true;
            return outcome;
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(TArrangement)

// The computer playing the Partner's side, driven through the real window.
class TestComputerPartner : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playsItsTurnByTheStrategy_data();
    void playsItsTurnByTheStrategy();
    void refusesThePersonsCommandsForThePartner();
    void partnerButtonsLookRefusedOnlyWhileItHoldsThem();
    void givingUpAlwaysMeansThePerson_data();
    void givingUpAlwaysMeansThePerson();
    void commandsDuringItsTurn_data();
    void commandsDuringItsTurn();
    void switchingOnHandsItTheDie();
    void aModalMessageHoldsIt();
    void theChoiceSurvivesARestart();
    void aDamagedSettingsFileMeansTwoPeople_data();
    void aDamagedSettingsFileMeansTwoPeople();
    void hint_data();
    void hint();

private:
    [[nodiscard]] bool Open(bool computer, std::chrono::milliseconds pace);
    // Arranges the game and remembers where, for PartnerHasNotMoved.
    void Arrange(const TArrangement& p);
    bool PartnerHasNotMoved() const;

    // Filled in initTestCase and then shared by the tests as their own source of expected
    // decisions.
    std::optional<TStrategy> Strategy;
    // The position that PartnerHasNotMoved compares with. A test that changes the game by other
    // means than Arrange must update it itself, as commandsDuringItsTurn does for a new game.
    TArrangement Arranged{};
};

void TestComputerPartner::initTestCase()
{
    Strategy.emplace();
}

void TestComputerPartner::init()
{
    SetUp();
}

void TestComputerPartner::cleanup()
{
    TearDown();
}

// Sets the pace before the mode, because switching on can hand the computer the die straight away,
// and its pace has to be in place by then.
bool TestComputerPartner::Open(bool computer, std::chrono::milliseconds pace)
{
    return TGameWindowFixture::Open([&](TMainForm& form) {
        form.ComputerPartner().SetPace(pace);
        // trigger() toggles, so it may be called only when the state differs. The window can come
        // up in either mode, since the choice is kept between windows.
        if (form.ComputerPartnerItem->isChecked() != computer)
            form.ComputerPartnerItem->trigger();
    });
}

// This member hides the shared function of the same name, which is why the call below needs its
// leading colons.
void TestComputerPartner::Arrange(const TArrangement& p)
{
    Arranged = p;
    ::Arrange(*Form, p);
}

// A throw of 2 to 6 changes the running points, while a 1 or a pass changes the holder of the die,
// so the comparison notices either kind of move. The Player's running points are not compared.
bool TestComputerPartner::PartnerHasNotMoved() const
{
    const TGame& g = Form->CurrentGame;
    return g.PartnerActive == Arranged.partnerActive && g.Partner.GetCurrentScores() == Arranged.partnerCurrent
        && g.Partner.GetSumScores() == Arranged.partnerSum && g.Player.GetSumScores() == Arranged.playerSum;
}

void TestComputerPartner::playsItsTurnByTheStrategy_data()
{
    QTest::addColumn<TArrangement>("from");
    QTest::addColumn<QList<int>>("throws");
    // Twenty sixes make 120, enough even for a turn from 0 that went on to the goal. The 2 would
    // then be the draw that gives the Player the die.
    const QList<int> sixes{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2};
    QTest::newRow("opening, sixes") << TArrangement{true, 0, 0} << sixes;
    // Six pairs of 2 and 3 make 30, so a turn played on from 90 would win with the twelfth throw,
    // and the 2 after it would be the draw.
    QTest::newRow("ahead, small throws") << TArrangement{true, 90, 20} << QList<int>{2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2};
    // 10 + 18 × 6 = 118 falls short and the nineteenth six makes 124, so a win leaves exactly the
    // 2 for the draw. A draw above 3 would give the die back to the computer and the test would go
    // on waiting.
    QTest::newRow("far behind, wins") << TArrangement{true, 10, 110} << QList<int>(19, 6) + QList<int>{2};
    QTest::newRow("a one ends the turn") << TArrangement{true, 40, 40} << QList<int>{4, 1};
    QTest::newRow("wins, then the Player draws the start") << TArrangement{true, 115, 0} << QList<int>{6, 2};
    QTest::newRow("goes on from a running turn") << TArrangement{true, 50, 60, 12} << sixes;
}

void TestComputerPartner::playsItsTurnByTheStrategy()
{
    QFETCH(TArrangement, from);
    QFETCH(QList<int>, throws);
    QVERIFY(Open(true, 5ms));
    TMainForm& form = *Form;
    // Worked out from the same position and throws that the window gets below.
    const TTurnOutcome expected = PlayByTheBook(*Strategy, from, throws);
    QStringList dieNames;
    // Connected before Arrange, so the refresh for the arranged position is entry 0 of the list.
    connect(&form, &TMainForm::Refreshed, this, [&] { dieNames << form.Image->accessibleName(); });
    // The throws have to be queued before Arrange, which gives the Partner the die and so sets the
    // computer going.
    for (int t : throws)
        form.CurrentGame.Dice.ScriptThrows({t});
    Table->Log.Clear();
    Arrange(from);

    // Runs the event loop while the computer plays. The wait ends after a win too, because the
    // scripted draw hands the Player the die.
    QTRY_VERIFY_WITH_TIMEOUT(!form.CurrentGame.PartnerActive, 20000);
    // Nothing more comes once the Player has the die.
    QVERIFY(!form.ComputerPartner().StepPending());
    const TGame& g = form.CurrentGame;
    QVERIFY(!g.PartnerActive);
    QCOMPARE(DisplayMismatches(form), QStringList());
    if (expected.won) {
        QCOMPARE(g.Partner.GetVictoryCount(), 1);
        // The game count starts at 1, and the win has started the second game.
        QCOMPARE(g.GetGameCount(), 2);
        QCOMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{QStringLiteral("Новая Игра!")});
    } else {
        QCOMPARE(g.Partner.GetSumScores(), expected.partnerSum);
        QCOMPARE(g.Partner.GetVictoryCount(), 0);
        QVERIFY(Table->Log.Records.isEmpty());
    }
    // Every throw was on the die, and a screen reader heard it: a refresh for the
    // position we set, one a throw (a win's is the new game's), one for a pass.
    QCOMPARE(dieNames.size(), 1 + expected.throwsUsed + (expected.passed ? 1 : 0));
    // Entry i + 1 belongs to throw i. For throws 4 and 1 that are both used, the list has three
    // entries and the last two name 4 and 1. The winning throw is left out because its refresh
    // already shows the next draw.
    for (int i = 0; i < expected.throwsUsed - (expected.won ? 1 : 0); ++i)
        QCOMPARE(dieNames.at(i + 1), QStringLiteral("Кубик: %1").arg(throws.at(i)));
    // The Player's controls answer again.
    QVERIFY(form.UseDiceItem->isEnabled() && form.NextItem->isEnabled() && form.StepItemBtn->isEnabled());
}

// Greyed while the computer has the die; as the panel draws them otherwise,
// the same as for two people, however often the die changes hands.
void TestComputerPartner::partnerButtonsLookRefusedOnlyWhileItHoldsThem()
{
    // How the Partner's buttons look; false if the window never became active.
    const auto looks = [this](bool computer, bool partnerActive, QList<QImage>& images) {
        if (!Open(computer, 1h))
            return false;
        // At a pace of one hour the computer can hold the die without moving while the buttons are
        // grabbed.
        Arrange({partnerActive, 30, 20});
        for (QPushButton* button : {Form->Button1, Form->PartnerStep})
            images << button->grab().toImage();
        // Closes this window, so the next call takes its pictures from a fresh one.
        Form.reset();
        return true;
    };
    QList<QImage> twoPeoplePartner, twoPeoplePlayer, computerPlayer, held;
    QVERIFY(looks(false, true, twoPeoplePartner));
    QVERIFY(looks(false, false, twoPeoplePlayer));
    QVERIFY(looks(true, false, computerPlayer));
    // While the Player has the die, switching the computer on must not change a pixel of the
    // Partner's buttons.
    QCOMPARE(computerPlayer, twoPeoplePlayer);
    QVERIFY(looks(true, true, held));
    for (int i = 0; i < held.size(); ++i)
        QVERIFY2(held[i] != twoPeoplePartner[i] && held[i] != twoPeoplePlayer[i], "greyed while the computer holds it");

    // The pictures so far came from separate windows. This part passes the die back and forth in a
    // single one and expects the same two looks each time, so no colour may be left over from the
    // turn before.
    QVERIFY(Open(true, 1h));
    TMainForm& form = *Form;
    for (int i = 0; i < 3; ++i) {
        Arrange({true, 30, 20});
        QCOMPARE(form.Button1->grab().toImage(), held[0]);
        // The grey is the application's own disabled colour, not the one that the panel gives its
        // disabled text.
        QCOMPARE(form.Button1->palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QApplication::palette(form.Button1).color(QPalette::Disabled, QPalette::ButtonText));
        Arrange({false, 30, 20});
        QCOMPARE(form.Button1->grab().toImage(), twoPeoplePlayer[0]);
    }
}

void TestComputerPartner::refusesThePersonsCommandsForThePartner()
{
    // With this pace, a change in the position can come only from the clicks and keys below.
    QVERIFY(Open(true, 1h));
    TMainForm& form = *Form;
    Arrange({true, 30, 20, 8});
    // Fives would show as running points if one of the refused throws got through.
    form.CurrentGame.Dice.ScriptThrows({5, 5, 5});
    form.Button1->setFocus();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.PartnerStep, Qt::LeftButton);
    QTest::mouseClick(form.StepItemBtn, Qt::LeftButton);
    form.UseDiceItem->trigger();
    form.NextItem->trigger();
    // Enter throws and Esc passes in this game, so the keyboard is tried as well, with the focus
    // in a box of the Partner's own panel.
    form.PartnerVictoryCount->setFocus();
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(PartnerHasNotMoved());
    QCOMPARE(DisplayMismatches(form), QStringList());

    // Two people again: the same controls work at once.
    form.ComputerPartnerItem->trigger();
    // The throw makes 8 + 5 = 13, and the pass then makes 30 + 13 = 43.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.Partner.GetCurrentScores(), 13);
    QTest::mouseClick(form.StepItemBtn, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.Partner.GetSumScores(), 43);
}

void TestComputerPartner::givingUpAlwaysMeansThePerson_data()
{
    QTest::addColumn<bool>("partnerHoldsTheDie");
    QTest::newRow("the Player holds the die") << false;
    QTest::newRow("the computer holds the die") << true;
}

// Between two people the holder of the die is the one who gives up. Against the computer it is the
// Player in both rows, so the Partner gets the win even while holding the die.
void TestComputerPartner::givingUpAlwaysMeansThePerson()
{
    QFETCH(bool, partnerHoldsTheDie);
    QVERIFY(Open(true, 1h));
    TMainForm& form = *Form;
    Arrange({partnerHoldsTheDie, 30, 20});
    form.CurrentGame.Dice.ScriptThrows({2});
    QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.Partner.GetVictoryCount(), 1);
    QCOMPARE(form.CurrentGame.Player.GetVictoryCount(), 0);
    QCOMPARE(form.CurrentGame.GetGameCount(), 2);
}

void TestComputerPartner::commandsDuringItsTurn_data()
{
    QTest::addColumn<QString>("command");
    // The throw that decides who begins the new game; 0 where the command starts none.
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("computerGoesOn");
    QTest::newRow("new game the Player begins") << QStringLiteral("new game") << 2 << false;
    QTest::newRow("new game the Partner begins") << QStringLiteral("new game") << 5 << true;
    QTest::newRow("switched off") << QStringLiteral("off") << 0 << false;
    QTest::newRow("exit") << QStringLiteral("exit") << 0 << false;
}

void TestComputerPartner::commandsDuringItsTurn()
{
    QFETCH(QString, command);
    QFETCH(int, draw);
    QFETCH(bool, computerGoesOn);
    // The pace is long enough that the computer's first step is still to come when the command is
    // given.
    QVERIFY(Open(true, 150ms));
    TMainForm& form = *Form;
    Arrange({true, 30, 20, 8});
    if (command == QLatin1String("new game")) {
        form.CurrentGame.Dice.ScriptThrows({draw, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2});
        form.NewGameItem->trigger();
        // The new game starts from 0 : 0 and a draw above 3 gives the Partner the die, so 5 lets
        // the computer go on and 2 does not. Without this line the new game itself would count as
        // a move.
        Arranged = {draw > 3, 0, 0};
    } else if (command == QLatin1String("off")) {
        form.CurrentGame.Dice.ScriptThrows({6, 6});
        form.ComputerPartnerItem->trigger();
        // The Partner's controls have to answer as soon as the computer is switched off, before
        // the event loop runs again.
        QVERIFY(form.UseDiceItem->isEnabled() && form.Button1->isEnabled());
    } else {
        form.CurrentGame.Dice.ScriptThrows({6, 6});
        form.GameExitItem->trigger();
        QVERIFY(!form.isVisible());
    }
    // Until it moves, or no step of its is on the way: dropped, or come to a closed window.
    QTRY_VERIFY(!PartnerHasNotMoved() || !form.ComputerPartner().StepPending());
    QCOMPARE(!PartnerHasNotMoved(), computerGoesOn);
}

void TestComputerPartner::switchingOnHandsItTheDie()
{
    QVERIFY(Open(false, 5ms));
    TMainForm& form = *Form;
    Arrange({true, 30, 20, 8});
    // If the computer throws, this 1 ends its turn with the first throw.
    form.CurrentGame.Dice.ScriptThrows({1});
    // The Partner holds the die, yet no step may be waiting while the computer is off.
    QVERIFY(!form.ComputerPartner().StepPending());
    QVERIFY(PartnerHasNotMoved());
    form.ComputerPartnerItem->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form.CurrentGame.PartnerActive, 20000);
    // It took the turn from where it stood: the throw of 1 wiped the 8 points.
    QCOMPARE(form.CurrentGame.Partner.GetSumScores(), 30);
}

void TestComputerPartner::aModalMessageHoldsIt()
{
    QVERIFY(Open(true, 20ms));
    TMainForm& form = *Form;
    form.CurrentGame.Dice.ScriptThrows({1});
    Table->Log.Pause(); // a real box this time
    Arrange({true, 30, 20, 8});
    bool heldWhileOpen = false;
    // Set up before ShowMessage, which does not return until the box is closed. 400 ms is twenty
    // times the pace, so a computer that ignored the box would have moved by then. The position is
    // read before the key press, because closing the box lets the computer go on.
    QTimer::singleShot(400, this, [&] {
        heldWhileOpen = PartnerHasNotMoved();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
    ShowMessage(QStringLiteral("Подождите"));
    QVERIFY(heldWhileOpen);
    // The step was held back and not lost: with the box gone, the turn is played to its end.
    QTRY_VERIFY_WITH_TIMEOUT(!form.CurrentGame.PartnerActive, 20000);
    Table->Log.Resume();
}

void TestComputerPartner::theChoiceSurvivesARestart()
{
    QVERIFY(Open(false, 1h));
    QVERIFY(!Form->ComputerPartner().IsOn());
    Form->ComputerPartnerItem->trigger();
    QVERIFY(Form->ComputerPartner().IsOn());
    // Each round opens a new window, checks the choice left by the previous trigger and flips it,
    // so both on and off are shown to survive.
    for (bool expected : {true, false}) {
        MakeForm();
        QCOMPARE(Form->ComputerPartnerItem->isChecked(), expected);
        QCOMPARE(Form->ComputerPartner().IsOn(), expected);
        Form->ComputerPartnerItem->trigger();
    }
}

void TestComputerPartner::aDamagedSettingsFileMeansTwoPeople_data()
{
    QTest::addColumn<QByteArray>("content"); // "<dir>": a folder where the file should be
    // The zero byte is appended separately, since a QByteArray made from a string literal ends at
    // its first zero.
    QTest::newRow("garbage") << QByteArray("\xff\xfe[[[Partner\x01=\n\x80").append('\0').append("]]=");
    QTest::newRow("not a yes or no") << QByteArray("[Partner]\nComputer=maybe\n");
    // Even a 1 does not count as yes.
    QTest::newRow("a number") << QByteArray("[Partner]\nComputer=1\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a folder") << QByteArray("<dir>");
}

void TestComputerPartner::aDamagedSettingsFileMeansTwoPeople()
{
    QFETCH(QByteArray, content);
    const QString path = QSettings().fileName();
    // Has to happen before MakeForm, because the new window takes its mode from this file.
    QVERIFY(WriteSettingsFile(content));
    TMainForm& form = MakeForm();
    QCOMPARE(form.CurrentGame.GetGameCount(), 1);
    QVERIFY(!form.ComputerPartnerItem->isChecked());
    QVERIFY(!form.ComputerPartner().IsOn());
    // Switching on still works for this run.
    form.ComputerPartnerItem->trigger();
    QVERIFY(form.ComputerPartner().IsOn());
    // A folder left under this name would block the settings file for the tests that follow.
    if (content == "<dir>")
        QDir(path).removeRecursively();
}

void TestComputerPartner::hint_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<TArrangement>("position");
    for (bool computer : {false, true}) {
        const char* mode = computer ? "against the computer" : "two people";
        QTest::addRow("%s, Player opens", mode) << computer << TArrangement{false, 0, 0};
        // The sums come first, Partner before Player, then the running points: the Player has 70
        // with 30 more at stake, against the Partner's 60.
        QTest::addRow("%s, Player on a big turn", mode) << computer << TArrangement{false, 60, 70, 0, 30};
        QTest::addRow("%s, Partner about to win", mode) << computer << TArrangement{true, 110, 50, 6};
        QTest::addRow("%s, Partner far behind", mode) << computer << TArrangement{true, 10, 100, 20};
    }
}

void TestComputerPartner::hint()
{
    QFETCH(bool, computer);
    QFETCH(TArrangement, position);
    // Keeps the computer from moving while the hint is awaited, so the position it speaks of stays
    // the one arranged.
    QVERIFY(Open(computer, 1h));
    TMainForm& form = *Form;
    Arrange(position);
    Table->Log.Clear();
    form.HintItem->trigger();
    // The answer may come some time after the command, so the test waits for the message.
    QTRY_COMPARE_WITH_TIMEOUT(Table->Log.Count(TDialogRecord::Message), 1, 20000);

    const bool p = position.partnerActive;
    // The strategy knows no Player or Partner, just the thrower's sum, the opponent's sum and the
    // running points. With the Partner about to win these are 110, 50 and 6.
    const int own = p ? position.partnerSum : position.playerSum;
    const int other = p ? position.playerSum : position.partnerSum;
    const int turn = p ? position.partnerCurrent : position.playerCurrent;
    // WinChance gives a fraction, turned here into a whole percentage in the same way the message
    // is expected to show it.
    const int percent = qRound(100 * Strategy->WinChance(own, other, turn));
    QVERIFY(percent >= 0 && percent <= 100);
    const QString advice = Strategy->ShouldThrow(own, other, turn) ? QStringLiteral("бросать")
                                                                  : QStringLiteral("передать ход");
    // The hint names the side whose chance it gives: the one holding the die.
    const QString side = p ? QStringLiteral("Партнера") : QStringLiteral("Игрока");
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message).first(),
             QStringLiteral("Шанс %1 на победу: %2 %. Совет: %3.").arg(side).arg(percent).arg(advice));
    // Asking for a hint must leave the position as it was.
    QVERIFY(PartnerHasNotMoved());
}

ZERADEZA_TEST_MAIN(TestComputerPartner)
#include "tst_computerpartner.moc"
