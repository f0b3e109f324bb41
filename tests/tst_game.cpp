#include "Game.h"
#include "TestSupport.h"
#include "WindowMessage.h"

#include <QWidget>

namespace {

// Stands in for the main window: same class name, counts refreshes and notes
// what the game looked like when each arrived.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(const TGame& game, const QString& title = QStringLiteral("Zeradeza"))
        : Game(game)
    {
        setWindowTitle(title);
    }

    const TGame& Game;
    int Refreshes = 0;
    QList<bool> PartnerActiveSeen;
    QList<int> GameCountSeen;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == static_cast<QEvent::Type>(winsys::WM_USER)) {
            ++Refreshes;
            PartnerActiveSeen << Game.PartnerActive;
            GameCountSeen << Game.GetGameCount();
            return true;
        }
        return QWidget::event(e);
    }
};

} // namespace

class TestGame : public QObject
{
    Q_OBJECT
private slots:
    void freshGame();
    void diceStaysInRange();
    void newGameDrawDecidesWhoBegins_data();
    void newGameDrawDecidesWhoBegins();
    void passStepBanksAndSwitches();
    void isGameOver_data();
    void isGameOver();
    void newGameKeepsVictoriesAndZeroesPoints();
    void refreshArrivesAfterTheStateIsComplete();
    void refreshFindsHiddenWindowWhateverTheCase();
    void noWindowMeansNoRefresh();
};

void TestGame::freshGame()
{
    TGame game;
    QCOMPARE(game.GetGameCount(), 0);
    QCOMPARE(game.IsPartnerActive(), 0);
    QCOMPARE(game.Dice.GetValue(), 0);
    for (const TPlayer* side : {&game.Player, &game.Partner}) {
        QCOMPARE(side->GetCurrentScores(), 0);
        QCOMPARE(side->GetSumScores(), 0);
        QCOMPARE(side->GetVictoryCount(), 0);
    }
    game.NewGame();
    QCOMPARE(game.GetGameCount(), 1);
    QVERIFY(game.Dice.GetValue() >= 1 && game.Dice.GetValue() <= 6);
}

void TestGame::diceStaysInRange()
{
    TDice dice;
    QList<int> seen(7, 0);
    for (int i = 0; i < 6000; ++i) {
        dice.Throw();
        QVERIFY2(dice.GetValue() >= 1 && dice.GetValue() <= 6, qPrintable(QString::number(dice.GetValue())));
        ++seen[dice.GetValue()];
    }
    for (int face = 1; face <= 6; ++face)
        QVERIFY2(seen[face] > 0, "every face comes up");
}

void TestGame::newGameDrawDecidesWhoBegins_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("partnerBegins");
    for (int draw = 1; draw <= 6; ++draw)
        QTest::addRow("draw %d", draw) << draw << (draw > 3);
}

void TestGame::newGameDrawDecidesWhoBegins()
{
    QFETCH(int, draw);
    QFETCH(bool, partnerBegins);
    TGame game;
    game.PartnerActive = !partnerBegins;
    game.Dice.ScriptThrows({draw});
    game.NewGame();
    QCOMPARE(game.PartnerActive, partnerBegins);
    QCOMPARE(game.Dice.GetValue(), draw);
}

void TestGame::passStepBanksAndSwitches()
{
    TGame game;
    game.Dice.ScriptThrows({2});
    game.NewGame();
    game.Player.AddScores(17);
    game.Player.SumScores = 40;
    game.PassStep();
    QCOMPARE(game.Player.GetCurrentScores(), 0);
    QCOMPARE(game.Player.GetSumScores(), 57);
    QVERIFY(game.PartnerActive);
    game.PassStep();
    QCOMPARE(game.Partner.GetSumScores(), 0);
    QCOMPARE(game.Partner.GetCurrentScores(), 0);
    QVERIFY(!game.PartnerActive);
}

void TestGame::isGameOver_data()
{
    QTest::addColumn<bool>("partner");
    QTest::addColumn<int>("banked");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("over");
    for (bool partner : {false, true}) {
        const char* who = partner ? "partner" : "player";
        QTest::addRow("%s 100+19", who) << partner << 100 << 19 << false;
        QTest::addRow("%s 100+20", who) << partner << 100 << 20 << true;
        QTest::addRow("%s 120+0", who) << partner << 120 << 0 << true;
        QTest::addRow("%s 0+120", who) << partner << 0 << 120 << true;
        QTest::addRow("%s 110+15", who) << partner << 110 << 15 << true;
        QTest::addRow("%s 0+0", who) << partner << 0 << 0 << false;
    }
}

void TestGame::isGameOver()
{
    QFETCH(bool, partner);
    QFETCH(int, banked);
    QFETCH(int, current);
    QFETCH(bool, over);
    TGame game;
    TPlayer& side = partner ? game.Partner : game.Player;
    side.SumScores = banked;
    side.AddScores(current);
    QCOMPARE(game.IsGameOver(), over);
}

void TestGame::newGameKeepsVictoriesAndZeroesPoints()
{
    TGame game;
    game.NewGame();
    game.Player.AddVictory();
    game.Partner.AddVictory();
    game.Partner.AddVictory();
    game.Player.SumScores = 55;
    game.Player.AddScores(9);
    game.Partner.SumScores = 100;
    game.NewGame();
    QCOMPARE(game.GetGameCount(), 2);
    QCOMPARE(game.Player.GetVictoryCount(), 1);
    QCOMPARE(game.Partner.GetVictoryCount(), 2);
    for (const TPlayer* side : {&game.Player, &game.Partner}) {
        QCOMPARE(side->GetCurrentScores(), 0);
        QCOMPARE(side->GetSumScores(), 0);
    }
}

void TestGame::refreshArrivesAfterTheStateIsComplete()
{
    TGame game;
    TMainForm window(game);
    game.Dice.ScriptThrows({5, 2});
    game.NewGame();
    QCOMPARE(window.Refreshes, 1);
    QCOMPARE(window.PartnerActiveSeen.last(), true);
    QCOMPARE(window.GameCountSeen.last(), 1);
    game.PassStep();
    QCOMPARE(window.Refreshes, 2);
    QCOMPARE(window.PartnerActiveSeen.last(), false);
    game.NewGame();
    QCOMPARE(window.Refreshes, 3);
    QCOMPARE(window.GameCountSeen.last(), 2);
}

void TestGame::refreshFindsHiddenWindowWhateverTheCase()
{
    TGame game;
    TMainForm window(game, QStringLiteral("ZERADEZA"));
    QVERIFY(!window.isVisible());
    game.PassStep();
    QCOMPARE(window.Refreshes, 1);
}

void TestGame::noWindowMeansNoRefresh()
{
    TGame game;
    TMainForm other(game, QStringLiteral("Something else"));
    game.NewGame();
    game.PassStep();
    QCOMPARE(other.Refreshes, 0);
    QCOMPARE(game.GetGameCount(), 1);
}

ZERADEZA_TEST_MAIN(TestGame)
#include "tst_game.moc"
