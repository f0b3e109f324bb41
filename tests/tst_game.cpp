/*
 * Checks the rules of the dice game as TGame applies them: the draw for who begins, adding and
 * wiping a turn, banking, winning, giving up, and the record each game leaves behind. A script
 * queued on the die usually fixes the outcome; the draw of a new game takes a value from the same
 * queue as the throws, so a script lists draws and throws in the order the commands use them.
 * Points are often written straight into a side to reach a position quickly. The later tests
 * replay the records and compare them with what the live game showed.
 */
#include "Game.h"

#include <QTest>

#include <random>

namespace {

// Notes what the game looked like each time it told its listener something.
struct TListenerLog
{
    // Copied inside the callback, so an entry shows what a listener could see at that moment, not
    // what the game became once the command had returned.
    struct TEntry
    {
        TGameChange change;
        bool partnerActive;
        int gameCount;
        std::size_t records;
    };

    // The callback holds the address of this log and of the game: a copied or moved log would stay
    // empty while the callback still wrote to the first one.
    explicit TListenerLog(TGame& game)
    {
        game.SetListener([this, &game](TGameChange change) {
            Entries.push_back({change, game.PartnerActive, game.GetGameCount(), game.Records().size()});
        });
    }

    int Count(TGameChange change) const
    {
        return static_cast<int>(std::count_if(Entries.begin(), Entries.end(),
                                              [change](const TEntry& e) { return e.change == change; }));
    }

    std::vector<TEntry> Entries;
};

} // namespace

// addColumn and QFETCH pass values through Qt's meta-type system, which learns of these enums
// here.
Q_DECLARE_METATYPE(TThrowResult)
Q_DECLARE_METATYPE(TSide)

class TestGame : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in this order and fills the rows of a test from the slot of the same
    // name ending in _data. The class has no fields, so no test depends on another having run.
    void freshGame();
    void diceStaysInRange();
    void newGameDrawDecidesWhoBegins_data();
    void newGameDrawDecidesWhoBegins();
    void passStepBanksAndSwitches();
    void isGameOver_data();
    void isGameOver();
    void newGameKeepsVictoriesAndZeroesPoints();
    void listenerHearsAfterTheStateIsComplete();
    void throwDice_data();
    void throwDice();
    void givingUp_data();
    void givingUp();
    void recordsKeepEveryGame();
    void replayFollowsTheLiveGame();
    void arrangedPositionsAreFollowed();
};

// Before the first NewGame the count is 0 and the die shows 0, a value no throw gives. NewGame
// makes it game 1, and its draw leaves a real face on the die.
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
    // Seven slots let a face be its own index; slot 0 stays at zero. A fair die misses a given
    // face in 6000 throws with a chance of (5/6)^6000, so the check below does not fail by bad
    // luck.
    QList<int> seen(7, 0);
    for (int i = 0; i < 6000; ++i) {
        dice.Throw();
        // Has to come before the count: a failed QVERIFY2 leaves the test, so a value outside the
        // range never becomes an index.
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
    // Draws of 1 to 3 give the Player the die, 4 to 6 the Partner.
    for (int draw = 1; draw <= 6; ++draw)
        QTest::addRow("draw %d", draw) << draw << (draw > 3);
}

void TestGame::newGameDrawDecidesWhoBegins()
{
    QFETCH(int, draw);
    QFETCH(bool, partnerBegins);
    TGame game;
    // Starts from the wrong side, so a NewGame that left the holder alone would fail in all six
    // rows.
    game.PartnerActive = !partnerBegins;
    game.Dice.ScriptThrows({draw});
    game.NewGame();
    QCOMPARE(game.PartnerActive, partnerBegins);
    QCOMPARE(game.Dice.GetValue(), draw);
}

// A pass moves the turn's points into the bank and hands the die over: 40 banked and 17 in the
// turn become 57 and 0. The second pass has nothing to bank, yet still gives the die back.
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
    // The points banked and those of the turn count together, and the goal may be passed: 100+19
    // is not over, while 100+20 and 110+15 are.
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
    // No game is begun, so the Player's side is the active one in every row; the partner rows
    // therefore show that IsGameOver also sees a side that does not hold the die.
    TPlayer& side = partner ? game.Partner : game.Player;
    side.SumScores = banked;
    side.AddScores(current);
    QCOMPARE(game.IsGameOver(), over);
}

void TestGame::newGameKeepsVictoriesAndZeroesPoints()
{
    TGame game;
    game.NewGame();
    // One victory against two, so that counts swapped between the sides would show.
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

void TestGame::listenerHearsAfterTheStateIsComplete()
{
    TGame game;
    TListenerLog log(game);
    // The 5 gives the first game to the Partner; the 2 is kept for the draw of the second NewGame,
    // as PassStep takes nothing from the die.
    game.Dice.ScriptThrows({5, 2});
    game.NewGame();
    QCOMPARE(log.Entries.size(), 1u);
    QCOMPARE(log.Entries.back().change, TGameChange::Changed);
    // The values come from inside the callback: had NewGame told its listener before setting the
    // holder and the count, the entry would hold the old ones.
    QCOMPARE(log.Entries.back().partnerActive, true);
    QCOMPARE(log.Entries.back().gameCount, 1);
    game.PassStep();
    QCOMPARE(log.Entries.size(), 2u);
    QCOMPARE(log.Entries.back().partnerActive, false);
    game.NewGame(); // nobody threw: nothing ended worth keeping
    QCOMPARE(log.Count(TGameChange::Ended), 0);
    QCOMPARE(log.Entries.back().gameCount, 2);
}

void TestGame::throwDice_data()
{
    QTest::addColumn<bool>("partner");
    QTest::addColumn<int>("banked");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("face");
    QTest::addColumn<TThrowResult>("result");
    // The rows sit around the goal: 100+13+6 is 119 and play goes on, 100+14+6 is 120 and wins. In
    // the last row 110+9+1 would make 120, but a 1 wipes the turn before it can count.
    for (bool partner : {false, true}) {
        const char* who = partner ? "partner" : "player";
        QTest::addRow("%s adds", who) << partner << 40 << 7 << 5 << TThrowResult::Added;
        QTest::addRow("%s wipes", who) << partner << 40 << 7 << 1 << TThrowResult::Wiped;
        QTest::addRow("%s one short", who) << partner << 100 << 13 << 6 << TThrowResult::Added;
        QTest::addRow("%s reaches 120", who) << partner << 100 << 14 << 6 << TThrowResult::Won;
        QTest::addRow("%s one on 119", who) << partner << 110 << 9 << 1 << TThrowResult::Wiped;
    }
}

// The whole effect of a throw, as the window used to apply it.
void TestGame::throwDice()
{
    QFETCH(bool, partner);
    QFETCH(int, banked);
    QFETCH(int, turn);
    QFETCH(int, face);
    QFETCH(TThrowResult, result);
    TGame game;
    // A draw only chooses the side: the 1 used here for the Player wipes nothing.
    game.Dice.ScriptThrows({partner ? 6 : 1});
    game.NewGame();
    TPlayer& side = partner ? game.Partner : game.Player;
    TPlayer& other = partner ? game.Player : game.Partner;
    side.SumScores = banked;
    side.CurrentScores = turn;
    other.SumScores = 33;
    // Attached after the set-up, so that the notice from NewGame is not among the entries counted
    // below.
    TListenerLog log(game);
    // The 2 is used only by a winning throw, which begins the next game and draws for it within
    // the same ThrowDice.
    game.Dice.ScriptThrows({face, 2});
    QCOMPARE(game.ThrowDice(), result);
    switch (result) {
    case TThrowResult::Added:
        QCOMPARE(side.GetCurrentScores(), turn + face);
        QCOMPARE(game.PartnerActive, partner);
        QCOMPARE(log.Entries.size(), 1u);
        break;
    case TThrowResult::Wiped:
        QCOMPARE(side.GetCurrentScores(), 0);
        QCOMPARE(side.GetSumScores(), banked);
        QCOMPARE(game.PartnerActive, !partner);
        QCOMPARE(log.Entries.size(), 1u);
        break;
    case TThrowResult::Won:
        QCOMPARE(side.GetVictoryCount(), 1);
        QCOMPARE(other.GetVictoryCount(), 0);
        QCOMPARE(game.GetGameCount(), 2);
        QCOMPARE(game.PartnerActive, false); // the new game's draw of 2
        // The end is heard before the next game begins, then the new game shows.
        QCOMPARE(log.Entries.size(), 2u);
        QCOMPARE(log.Entries[0].change, TGameChange::Ended);
        QCOMPARE(log.Entries[0].gameCount, 1);
        QCOMPARE(log.Entries[1].change, TGameChange::Changed);
        // The won game and the one already begun after it: a record exists from the start of its
        // game.
        QCOMPARE(game.Records().size(), 2u);
        QCOMPARE(game.Records()[0].Outcome(), TOutcome::Won);
        QCOMPARE(game.Records()[0].Winner(), std::optional(partner ? TSide::Partner : TSide::Player));
        break;
    }
    QCOMPARE(log.Entries.back().change, TGameChange::Changed);
}

void TestGame::givingUp_data()
{
    QTest::addColumn<bool>("partnerHolds");
    QTest::addColumn<TSide>("givesUp");
    QTest::newRow("the Player, holding") << false << TSide::Player;
    QTest::newRow("the Partner, holding") << true << TSide::Partner;
    // A side may give up while the other holds the die, so the loser cannot be taken from the
    // holder.
    QTest::newRow("the Player, while the Partner holds") << true << TSide::Player;
}

void TestGame::givingUp()
{
    QFETCH(bool, partnerHolds);
    QFETCH(TSide, givesUp);
    TGame game;
    // In order: the draw, a throw of 3 that leaves the die with the same side, and the draw of the
    // game that GiveUp begins.
    game.Dice.ScriptThrows({partnerHolds ? 5 : 2, 3, 1});
    game.NewGame();
    game.ThrowDice();
    TListenerLog log(game);
    game.GiveUp(givesUp);
    QCOMPARE(game.Side(Opponent(givesUp)).GetVictoryCount(), 1);
    QCOMPARE(game.Side(givesUp).GetVictoryCount(), 0);
    QCOMPARE(game.GetGameCount(), 2);
    QCOMPARE(log.Entries.front().change, TGameChange::Ended);
    QCOMPARE(log.Entries.back().change, TGameChange::Changed);
    const TGameRecord& ended = game.Records().front();
    QCOMPARE(ended.Outcome(), TOutcome::GivenUp);
    QCOMPARE(ended.Winner(), std::optional(Opponent(givesUp)));
    QCOMPARE(ended.Moves().back().Kind, TMoveKind::GiveUp);
    QCOMPARE(ended.Moves().back().Side, givesUp);
}

void TestGame::recordsKeepEveryGame()
{
    TGame game;
    TListenerLog log(game);
    // Draw 2, throws 4 and 1, then 4 as the draw of game 2. The draw of game 3 is not scripted,
    // and no check depends on it.
    game.Dice.ScriptThrows({2, 4, 1, 4});
    game.NewGame();  // the Player begins
    game.ThrowDice(); // 4
    game.ThrowDice(); // 1: the Partner's
    game.NewGame();  // left after throws: kept as abandoned
    QCOMPARE(log.Count(TGameChange::Ended), 1);
    game.NewGame();  // nobody threw in game 2
    game.Leave();    // nor in 3
    QCOMPARE(log.Count(TGameChange::Ended), 1);
    // Three records against one Ended notice: a game without throws is still recorded, but its end
    // is not announced.
    QCOMPARE(game.Records().size(), 3u);
    const TGameRecord& first = game.Records()[0];
    QCOMPARE(first.Number(), 1);
    QCOMPARE(first.Starter(), TSide::Player);
    QCOMPARE(first.Outcome(), TOutcome::Abandoned);
    // One digit for each throw; the change of side after the 1 is not written, since it follows
    // from the rules.
    QCOMPARE(first.ToText(), std::string("41"));
    QCOMPARE(game.Records()[1].Outcome(), TOutcome::Abandoned);
    QVERIFY(!game.Records()[1].HasThrows());
    QCOMPARE(game.Records()[2].Number(), 3);
}

// Whatever a long run of random commands does, every game's record replays
// into exactly the positions the live game went through.
void TestGame::replayFollowsTheLiveGame()
{
    TGame game;
    std::mt19937 random(20261214);
    // One list of positions for each game, in step with the records; the first list is for the
    // game begun below.
    std::vector<std::vector<TPosition>> seen(1);
    int ended = 0;
    game.SetListener([&](TGameChange change) {
        if (change == TGameChange::Ended)
            ++ended;
    });
    game.NewGame();
    seen.back().push_back(game.Position());
    for (int step = 0; step < 200000; ++step) {
        const std::size_t games = game.Records().size();
        // Out of 100 commands about 70 are throws, 27 passes, 2 give-ups and 1 a new game.
        const unsigned r = random() % 100;
        if (r < 70)
            game.ThrowDice();
        else if (r < 97)
            game.PassStep();
        else if (r < 99)
            game.GiveUp(random() % 2 ? TSide::Player : TSide::Partner);
        else
            game.NewGame();
        // A new record means the command ended one game and began another, so the position now
        // showing is the new game's opening and belongs in a new list.
        if (game.Records().size() != games)
            seen.emplace_back();
        seen.back().push_back(game.Position());
    }
    QCOMPARE(game.Records().size(), seen.size());
    int finished = 0;
    for (std::size_t g = 0; g < seen.size(); ++g) {
        const TGameRecord& record = game.Records()[g];
        QCOMPARE(record.Number(), static_cast<int>(g) + 1);
        if (record.Outcome() == TOutcome::InPlay || record.Outcome() == TOutcome::Abandoned) {
            // Every position the live game showed, in order.
            QCOMPARE(seen[g].size(), record.MoveCount() + 1);
            for (std::size_t m = 0; m <= record.MoveCount(); ++m)
                QCOMPARE(record.PositionAfter(m), seen[g][m]);
        } else {
            // The last move ended it: the live game went straight on to the next.
            ++finished;
            // The opening and the position after each move but the last: a game of 20 moves showed
            // 20 positions, where an abandoned one would have shown 21.
            QCOMPARE(seen[g].size(), record.MoveCount());
            for (std::size_t m = 0; m < record.MoveCount(); ++m)
                QCOMPARE(record.PositionAfter(m), seen[g][m]);
            // Only the record can give this position, the live game having moved on. The winning
            // turn counts as banked in it.
            const TPosition end = record.Final();
            if (record.Outcome() == TOutcome::Won)
                QVERIFY(end.PlayerBanked >= FinishScores || end.PartnerBanked >= FinishScores);
        }
        // The text holds the moves alone, so number, starter, goal and outcome are handed over
        // beside it.
        const auto again = TGameRecord::FromText(record.Number(), record.Starter(), record.Goal(),
                                                 record.Outcome(), record.ToText());
        QVERIFY(again);
        QCOMPARE(*again, record);
    }
    // Keeps the loop above from passing on too few finished games; about 4000 give-ups are asked
    // for in the run.
    QVERIFY(finished > 100);
    // Games abandoned after a throw are announced too, but give nobody a victory, hence the two
    // different checks.
    QVERIFY(ended >= finished);
    QCOMPARE(game.Player.GetVictoryCount() + game.Partner.GetVictoryCount(), finished);
}

// A position set from outside the rules, as tests do, does not break the record.
void TestGame::arrangedPositionsAreFollowed()
{
    TGame game;
    game.Dice.ScriptThrows({5, 3, 6});
    game.NewGame(); // the Partner begins
    game.ThrowDice(); // 3
    // Written in the middle of a turn: the 3 already thrown stays and counts on top of the 110.
    game.Partner.SumScores = 110;
    game.Player.SumScores = 40;
    game.ThrowDice(); // 6: 110 + 9 = 119
    QCOMPARE(game.Records().back().Final(), game.Position());
    // The 2 takes the Partner from 119 to 121 and wins; the 1 is the draw of the next game.
    game.Dice.ScriptThrows({2, 1});
    QCOMPARE(game.ThrowDice(), TThrowResult::Won);
    const TGameRecord& won = game.Records().front();
    QCOMPARE(won.Outcome(), TOutcome::Won);
    QCOMPARE(won.Winner(), std::optional(TSide::Partner));
    // The throws 3, 6 and 2. Arranging the points is not a move, though the record follows it.
    QCOMPARE(won.MoveCount(), 3u);
    QCOMPARE(won.Final().PartnerBanked, 121);
    QCOMPARE(won.Final().PlayerBanked, 40);
    // The text has to carry the arranged points as well: from zero the three throws make only 11,
    // and the outcome Won would not fit.
    const auto again = TGameRecord::FromText(1, TSide::Partner, FinishScores, TOutcome::Won, won.ToText());
    QVERIFY(again);
    QCOMPARE(*again, won);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
