/*
 * Checks ReviewGame, which measures the moves of a recorded game against the winning chances of a
 * TStrategy, and the reading of game texts that feeds it. Two strategies, solved once, serve all
 * the tests: one for a goal of 3, where the chances are fractions worked out by hand, and one for
 * the full goal. CheckGame holds the main rule, that luck and lost chances together explain the
 * whole way from the opening chance to the result, and is run over hand-written, random and
 * policy-played games. A review needs the strategy for the game's own goal, so the tests choose it
 * by goal.
 */
#include "GameReview.h"
#include "SelfPlay.h"
#include "Strategy.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>

Q_DECLARE_METATYPE(TSide)
Q_DECLARE_METATYPE(TSlip)

namespace {

// Sums over a game lose the last digits only.
constexpr double Rounding = 1e-12;

// Goal 3 by hand, with S(a, b) the chance of the side to move at (a, b, 0):
// S(0, 0) = 36/43, S(0, b) = 174/209 and S(b, 0) = 180/209 for b >= 1,
// S(a, b) = 6/7 when both banked something; and (0, 0, 2) is worth 37/43 to
// its mover (tst_strategy works these out). Passing is never better there.
constexpr std::int32_t HandGoal = 3;

// Makes a game from its text, where a digit is a throw, p a pass, g the Player giving up and G the
// Partner. FromText gives nothing when the outcome named does not fit the moves, so the outcomes
// are tried in turn: "2" is taken as in play, "p2p13" only as won.
TGameRecord GameOf(TSide starter, const QString& moves, std::int32_t goal = HandGoal)
{
    const auto record = TGameRecord::FromText(1, starter, goal, TOutcome::InPlay, moves.toStdString());
    if (record)
        return *record;
    // A finished game: FromText wants its outcome named.
    for (const TOutcome outcome : {TOutcome::Won, TOutcome::GivenUp})
        if (const auto finished = TGameRecord::FromText(1, starter, goal, outcome, moves.toStdString()))
            return *finished;
    // A mistyped game in a test stops it here, with the text named, rather than giving a review of
    // something else.
    throw std::logic_error("not a game: " + moves.toStdString());
}

// WinChance sees the position from the side holding the die: its own bank, the other's, the turn.
// For the Partner the banks are swapped and the answer turned round: at goal 3, the Partner
// holding 2 with nothing banked has 37/43, so the Player has 6/43.
double PlayerChanceAt(const TStrategy& strategy, const TPosition& p)
{
    const bool playerHolds = p.Holder == TSide::Player;
    const double holder = strategy.WinChance(playerHolds ? p.PlayerBanked : p.PartnerBanked,
                                             playerHolds ? p.PartnerBanked : p.PlayerBanked, p.Turn);
    return playerHolds ? holder : 1 - holder;
}

// Random legal play: mostly throws so that games end, now and then a give-up
// by either side whoever holds the die, or a game left unfinished.
TGameRecord RandomGame(std::int32_t goal, std::mt19937& random)
{
    // Out of 1000 rolls, 0 and 1 make the Player give up, 2 and 3 the Partner, 4 abandons the
    // game, 5 to 249 pass and the other 750 throw.
    std::uniform_int_distribution<int> perMille(0, 999);
    std::uniform_int_distribution<std::int32_t> face(1, 6);
    TGameRecord record(0, perMille(random) < 500 ? TSide::Player : TSide::Partner, goal);
    // A winning throw, a give-up or being abandoned moves the outcome away from InPlay, and
    // nothing may be added after that.
    while (record.Outcome() == TOutcome::InPlay) {
        const int roll = perMille(random);
        if (roll < 2)
            record.AddGiveUp(TSide::Player);
        else if (roll < 4)
            record.AddGiveUp(TSide::Partner);
        else if (roll < 5)
            record.Abandon();
        else if (roll < 250)
            record.AddPass();
        else
            record.AddThrow(face(random));
    }
    return record;
}

// The first thing wrong with a game's review, described; empty when none.
QString CheckGame(const TStrategy& strategy, const TGameRecord& record, bool allBest)
{
    // Faults come back as text because QVERIFY returns from the function it stands in, which here
    // would be this helper and not the test.
    const TGameReview review = ReviewGame(strategy, record);
    const std::vector<TMove> moves = record.Moves();
    // Adds the moves and the starter, enough to build the same game again with GameOf.
    const auto fail = [&record](const QString& what) {
        return QStringLiteral("%1 (game %2 from %3)")
            .arg(what, QString::fromStdString(record.ToText()),
                 record.Starter() == TSide::Player ? QStringLiteral("the Player") : QStringLiteral("the Partner"));
    };
    // A game of n moves has n decisions but n + 1 chances and holders, one before each move and
    // one after the last. This comes first because the checks below index by these sizes.
    if (review.Decisions.size() != moves.size() || review.PlayerChance.size() != moves.size() + 1
        || review.Holder.size() != moves.size() + 1
        || static_cast<std::size_t>(review.Player.Decisions + review.Partner.Decisions) != moves.size())
        return fail(QStringLiteral("sizes"));
    for (std::size_t i = 0; i <= moves.size(); ++i) {
        // After the last move there is no next move to name the holder, so the final position
        // does.
        const TSide holder = i < moves.size() ? moves[i].Holder : record.Final().Holder;
        if (review.Holder[i] != holder)
            return fail(QStringLiteral("holder at %1").arg(i));
    }
    // Compared without a tolerance: the opening chance has to be the strategy's own value for the
    // position, not one gathered from sums.
    if (review.PlayerChance.front() != PlayerChanceAt(strategy, record.PositionAfter(0)))
        return fail(QStringLiteral("opening chance"));
    // Asked for only when both sides followed the strategy; then no move may be marked as worse
    // than best.
    if (allBest)
        for (const TDecisionReview& d : review.Decisions)
            if (!d.Best || d.ChanceLost > TStrategy::ChanceNoise)
                return fail(QStringLiteral("move %1 lost %2").arg(d.MoveIndex).arg(d.ChanceLost));

    // A game in play or abandoned has no result, so its last chance is that of the position it was
    // left in, and the sum below is not tried.
    const std::optional<TSide> winner = record.Winner();
    if (!winner)
        return review.PlayerChance.back() == PlayerChanceAt(strategy, record.Final())
                   ? QString()
                   : fail(QStringLiteral("chance where the game was left"));
    const double result = *winner == TSide::Player ? 1 : 0;
    if (review.PlayerChance.back() != result)
        return fail(QStringLiteral("final chance"));
    // Seen from the Player: its luck and the Partner's losses raise the chance, its losses and the
    // Partner's luck lower it. In the game "p2p13" luck gives -174/209 - 1/43 and losses -8/43 +
    // 35/209; the difference is -36/43, just what a lost game takes from an opening chance of
    // 36/43.
    const double drift = (result - review.PlayerChance.front())
                         - ((review.Player.Luck - review.Partner.Luck)
                            - (review.Player.ChanceLost - review.Partner.ChanceLost));
    // The allowance grows by ChanceNoise with each pass; a game without passes has to agree within
    // Rounding alone.
    int passes = 0;
    for (const TMove& move : moves)
        passes += move.Kind == TMoveKind::Pass;
    if (std::abs(drift) > Rounding + passes * TStrategy::ChanceNoise)
        return fail(QStringLiteral("result less opening chance is off by %1 over %2 passes").arg(drift).arg(passes));
    return {};
}

} // namespace

class TestGameReview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void handGame_data();
    void handGame();
    void givingUp_data();
    void givingUp();
    void identityOverManyGames_data();
    void identityOverManyGames();
    void passingAtTwentyCostsAboutFourPercent();
    void slipClasses_data();
    void slipClasses();
    void goalMismatch();
    void recordsFromOutside_data();
    void recordsFromOutside();

private:
    // Empty until initTestCase, which Qt Test runs once before the other slots. The tests share
    // them and only read chances from them, so solving once is enough.
    std::unique_ptr<TStrategy> Hand;
    std::unique_ptr<TStrategy> Full;
};

void TestGameReview::initTestCase()
{
    Hand = std::make_unique<TStrategy>(HandGoal);
    Full = std::make_unique<TStrategy>(FinishScores);
}

// The Player passes with nothing (throwing was worth 36/43, the pass leaves
// 1 - S(0, 0) = 7/43); the Partner throws a 2 (from 36/43 to 37/43), then
// banks it (1 - S(0, 2) = 35/209 against 37/43 for throwing on); the Player
// throws a 1 (from 174/209 to 1 - S(2, 0) = 29/209) and the Partner a 3,
// which wins from 180/209.
void TestGameReview::handGame_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<double>("lost");
    QTest::addColumn<double>("luck");
    // The luck is the mover's own while the next column is the Player's chance: the Partner's 2 is
    // worth +1/43 to the Partner and takes the Player from 7/43 to 6/43.
    QTest::addColumn<double>("playerChanceAfter");
    QTest::addColumn<TSlip>("slip");
    QTest::newRow("Player passes with nothing") << 0 << 29.0 / 43 << 0.0 << 7.0 / 43 << TSlip::Mistake;
    QTest::newRow("Partner throws 2") << 1 << 0.0 << 1.0 / 43 << 6.0 / 43 << TSlip::None;
    QTest::newRow("Partner banks 2") << 2 << 37.0 / 43 - 35.0 / 209 << 0.0 << 174.0 / 209 << TSlip::Mistake;
    QTest::newRow("Player throws 1") << 3 << 0.0 << -145.0 / 209 << 29.0 / 209 << TSlip::None;
    QTest::newRow("Partner throws 3 and wins") << 4 << 0.0 << 29.0 / 209 << 0.0 << TSlip::None;
}

void TestGameReview::handGame()
{
    QFETCH(int, move);
    QFETCH(double, lost);
    QFETCH(double, luck);
    QFETCH(double, playerChanceAfter);
    QFETCH(TSlip, slip);
    // The Player passes, the Partner throws 2 and passes, the Player throws 1, the Partner throws
    // 3 and wins.
    const TGameRecord record = GameOf(TSide::Player, QStringLiteral("p2p13"));
    const TGameReview review = ReviewGame(*Hand, record);
    const auto at = static_cast<std::size_t>(move);
    const TDecisionReview& d = review.Decisions[at];
    QVERIFY2(std::abs(d.ChanceLost - lost) < TStrategy::ChanceNoise, qPrintable(QString::number(d.ChanceLost)));
    // The exact zero is meant: the table gives 0.0 for the moves that were best.
    QCOMPARE(d.Best, lost == 0);
    QCOMPARE(d.BetterMove, TMoveKind::Throw);
    QCOMPARE(d.Slip, slip);
    // Luck is measured here as the jump in the mover's chance across the throw. A pass is left out
    // because its jump is the chance lost, not luck.
    if (d.Move.Kind == TMoveKind::Throw) {
        const double before = d.Move.Side == TSide::Player ? review.PlayerChance[at] : 1 - review.PlayerChance[at];
        const double after =
            d.Move.Side == TSide::Player ? review.PlayerChance[at + 1] : 1 - review.PlayerChance[at + 1];
        QVERIFY2(std::abs(after - before - luck) < TStrategy::ChanceNoise, qPrintable(QString::number(after - before)));
    }
    QVERIFY2(std::abs(review.PlayerChance[at + 1] - playerChanceAfter) < TStrategy::ChanceNoise,
             qPrintable(QString::number(review.PlayerChance[at + 1])));
    // These totals belong to the whole game and are the same in each row. The Player decided
    // twice, the pass and the throw of 1; of the Partner's three decisions both throws were best
    // and the pass was not.
    QCOMPARE(review.Player.Decisions, 2);
    QCOMPARE(review.Partner.BestDecisions, 2);
    QVERIFY(std::abs(review.Player.Luck - (-145.0 / 209)) < TStrategy::ChanceNoise);
    QVERIFY(std::abs(review.Partner.Luck - (1.0 / 43 + 29.0 / 209)) < TStrategy::ChanceNoise);
}

// A give-up loses what the side had: the holder its own chance, the side
// waiting one less the holder's; either way the game's sums still add up.
void TestGameReview::givingUp_data()
{
    QTest::addColumn<TSide>("starter");
    // The letter names the side giving up, not the holder: "g" is the Player's even in a game
    // where the Partner has the die.
    QTest::addColumn<QString>("moves");
    QTest::addColumn<TSide>("giver");
    QTest::addColumn<double>("lost");
    QTest::newRow("the Player, holding the die") << TSide::Player << "g" << TSide::Player << 36.0 / 43;
    QTest::newRow("the Player, while the Partner holds it") << TSide::Partner << "g" << TSide::Player << 7.0 / 43;
    QTest::newRow("the Partner, holding the die after a 2") << TSide::Partner << "2G" << TSide::Partner << 37.0 / 43;
    QTest::newRow("the Partner, while the Player holds 2") << TSide::Player << "2G" << TSide::Partner << 6.0 / 43;
}

void TestGameReview::givingUp()
{
    QFETCH(TSide, starter);
    QFETCH(QString, moves);
    QFETCH(TSide, giver);
    QFETCH(double, lost);
    const TGameRecord record = GameOf(starter, moves);
    QCOMPARE(record.Winner(), Opponent(giver));
    const TGameReview review = ReviewGame(*Hand, record);
    // The give-up is the last move, so it is the last decision, whatever throws came before it.
    const TDecisionReview& d = review.Decisions.back();
    QCOMPARE(d.Move.Side, giver);
    QVERIFY2(std::abs(d.ChanceLost - lost) < TStrategy::ChanceNoise, qPrintable(QString::number(d.ChanceLost)));
    QVERIFY(!d.Best);
    // Throwing is the holder's best move in every position of goal 3.
    QCOMPARE(d.BetterMove, TMoveKind::Throw);
    QCOMPARE(review.PlayerChance.back(), giver == TSide::Player ? 0.0 : 1.0);
    // No demand for best moves here, since a give-up throws a chance away; the sums still have to
    // agree.
    const QString broken = CheckGame(*Hand, record, false);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestGameReview::identityOverManyGames_data()
{
    // The name of the play also decides how games are made and whether losses are allowed.
    QTest::addColumn<QString>("play");
    QTest::addColumn<int>("goal");
    QTest::addColumn<int>("games");
    QTest::newRow("random, goal 120") << "random" << FinishScores << 400;
    QTest::newRow("random, goal 3") << "random" << HandGoal << 400;
    QTest::newRow("the strategy against itself") << "optimal" << FinishScores << 400;
    QTest::newRow("pass at 20 against the strategy") << "pass at 20" << FinishScores << 400;
}

void TestGameReview::identityOverManyGames()
{
    QFETCH(QString, play);
    QFETCH(int, goal);
    QFETCH(int, games);
    // ReviewGame refuses a strategy solved for another goal.
    const TStrategy& strategy = goal == HandGoal ? *Hand : *Full;
    // A fixed seed for each pair of goal and number of games, 120400 for the full goal and 3400
    // for goal 3, so that a failing game comes up again.
    std::mt19937 random(static_cast<std::mt19937::result_type>(goal * 1000 + games));
    const TPolicy optimal = OptimalPolicy(strategy);
    const TPolicy passAt20 = PassAtPolicy(20);
    for (int i = 0; i < games; ++i) {
        // The policies take turns to begin; RandomGame draws its own starter and ignores this one.
        const TSide starter = i % 2 == 0 ? TSide::Player : TSide::Partner;
        const TGameRecord record = play == "random"    ? RandomGame(goal, random)
                                   : play == "optimal" ? PlayGame(i, starter, goal, optimal, optimal, random)
                                                       : PlayGame(i, starter, goal, passAt20, optimal, random);
        // Only the strategy against itself has to be free of losses; random play and passing at 20
        // may lose chances, and then just the sums are checked.
        const QString broken = CheckGame(strategy, record, play == "optimal");
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
}

// Banking at 20 in every turn is a good rule of thumb, but against perfect play
// it gives away about 4.3 % of a game; a loose band, the games being random.
void TestGameReview::passingAtTwentyCostsAboutFourPercent()
{
    std::mt19937 dice(20);
    const TPolicy optimal = OptimalPolicy(*Full);
    constexpr int games = 1000;
    double lost = 0;
    // The starter alternates, 500 games each, so the advantage of throwing first does not lean the
    // average to one side.
    for (int i = 0; i < games; ++i) {
        const TGameRecord record =
            PlayGame(i, i % 2 == 0 ? TSide::Player : TSide::Partner, FinishScores, PassAtPolicy(20), optimal, dice);
        // Only the Player banks at 20; the Partner follows the strategy, so its losses say nothing
        // about the rule.
        lost += ReviewGame(*Full, record).Player.ChanceLost;
    }
    QVERIFY2(lost / games > 0.03 && lost / games < 0.06, qPrintable(QString::number(lost / games)));
}

void TestGameReview::slipClasses_data()
{
    QTest::addColumn<double>("lost");
    QTest::addColumn<TSlip>("slip");
    QTest::newRow("nothing") << 0.0 << TSlip::None;
    QTest::newRow("just under 1 %") << 0.0099999 << TSlip::None;
    // Each limit belongs to the class it opens: a loss equal to InaccuracyFrom is already an
    // inaccuracy, one of 0.0099999 is not yet.
    QTest::newRow("1 %") << InaccuracyFrom << TSlip::Inaccuracy;
    QTest::newRow("just under 5 %") << 0.0499999 << TSlip::Inaccuracy;
    QTest::newRow("5 %") << MistakeFrom << TSlip::Mistake;
    QTest::newRow("the whole game") << 1.0 << TSlip::Mistake;
}

void TestGameReview::slipClasses()
{
    QFETCH(double, lost);
    QFETCH(TSlip, slip);
    QCOMPARE(SlipOf(lost), slip);
}

void TestGameReview::goalMismatch()
{
    try {
        // The game is sound in itself, to 120 and still in play, so the goal is the one thing that
        // does not fit.
        ReviewGame(*Hand, GameOf(TSide::Player, QStringLiteral("2"), FinishScores));
        QFAIL("a game to 120 reviewed by the strategy for 3");
    } catch (const std::invalid_argument& failure) {
        const QString message = QString::fromUtf8(failure.what());
        // The message has to name both goals, the strategy's and the game's.
        QVERIFY2(message.contains(QLatin1String("3")) && message.contains(QLatin1String("120")), qPrintable(message));
    }
}

// A record read from a file someone else may have written: refused unless the
// rules could have made it, and every one taken can be reviewed.
void TestGameReview::recordsFromOutside_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("goal");
    QTest::addColumn<bool>("taken");
    // Outcomes travel through the table as int, TOutcome not being declared to Qt's meta-types
    // above, and are cast back in the test.
    const int won = int(TOutcome::Won), givenUp = int(TOutcome::GivenUp), left = int(TOutcome::Abandoned);
    // Passes bank nothing and never end a game, so they can fill a record to any length; with the
    // give-up at its end the text has exactly MaxTextLength characters.
    const QString longest = QStringLiteral("p").repeated(int(TGameRecord::MaxTextLength) - 1) + QLatin1Char('g');

    // An arranged position is written as @, the Player's bank, the Partner's bank, the turn and
    // the holder, 0 for the Player and 1 for the Partner, closed by a semicolon.
    QTest::newRow("a turn far past the goal") << "@0,0,65535,0;g" << givenUp << FinishScores << false;
    QTest::newRow("both banked and the turn near the goal") << "@119,119,119,0;p" << left << FinishScores << false;
    QTest::newRow("banked past the goal") << "@200,0,0,0;3" << won << FinishScores << false;
    QTest::newRow("the waiting side at the goal") << "@0,120,0,0;p" << left << FinishScores << false;
    // 100 + 20 has already reached 120, so the game would have been over and no pass could follow.
    // With a turn of 19, further down, the same position is taken.
    QTest::newRow("the Player's banked and turn reach the goal") << "@100,0,20,0;p" << left << FinishScores << false;
    QTest::newRow("the Partner's banked and turn reach the goal") << "@0,100,20,1;p" << left << FinishScores << false;
    QTest::newRow("negative points") << "@-1,0,0,0;p" << left << FinishScores << false;
    QTest::newRow("a holder that is neither side") << "@0,0,0,2;p" << left << FinishScores << false;
    QTest::newRow("a position cut short") << "@0,0,0p" << left << FinishScores << false;
    // Twenty sixes make 120 and win; after that neither a position nor another throw may follow.
    QTest::newRow("a position after the win") << QStringLiteral("6").repeated(20) + QStringLiteral("@0,0,0,0;") << won
                                              << FinishScores << false;
    QTest::newRow("a throw after the win") << QStringLiteral("6").repeated(21) << won << FinishScores << false;
    QTest::newRow("a pass after giving up") << "3gp" << givenUp << FinishScores << false;
    // The moves leave 3 points banked against a turn of 4, far from a win.
    QTest::newRow("an outcome the moves do not lead to") << "3p4" << won << FinishScores << false;
    QTest::newRow("a letter of no move") << "3x" << left << FinishScores << false;
    QTest::newRow("a goal below one") << "3" << left << 0 << false;
    // The longest text with its last letter replaced by two, so one character over the limit.
    QTest::newRow("one character longer than any kept") << longest.left(longest.size() - 1) + QStringLiteral("pg")
                                                         << givenUp << FinishScores << false;
    // Every turn wiped by a 1: as long as the rules allow, and longer than any kept.
    QTest::newRow("a million moves") << QStringLiteral("31").repeated(500000) << left << FinishScores << false;

    // From here on the records have to be taken: they stand just inside the limits that the rows
    // above cross.
    QTest::newRow("both sides a point short") << "@119,119,0,0;p" << left << FinishScores << true;
    QTest::newRow("the Player's turn a point short") << "@100,0,19,0;p" << left << FinishScores << true;
    // 100 + 19 is one short, and the 6 takes the Partner to 125.
    QTest::newRow("the Partner's turn a point short, then the win") << "@0,100,19,1;6" << won << FinishScores << true;
    // The Player's turn of 3 goes on from the new position: 6 and 2 make it 11, which with 40
    // banked is still short of the goal.
    QTest::newRow("a position arranged during a game") << "3@40,110,3,0;62" << left << FinishScores << true;
    QTest::newRow("the longest record kept") << longest << givenUp << FinishScores << true;
    QTest::newRow("another goal") << "@2,0,0,0;p1" << left << HandGoal << true;
}

void TestGameReview::recordsFromOutside()
{
    QFETCH(QString, moves);
    QFETCH(int, outcome);
    QFETCH(int, goal);
    QFETCH(bool, taken);
    const auto record =
        TGameRecord::FromText(1, TSide::Player, goal, static_cast<TOutcome>(outcome), moves.toStdString());
    QCOMPARE(record.has_value(), taken);
    // A refused record has nothing more to check.
    if (!record)
        return;
    QCOMPARE(record->Outcome(), static_cast<TOutcome>(outcome));
    // Taking a record promises that it can be reviewed, so each one accepted goes through
    // ReviewGame, down to the longest with one decision for every character.
    const TGameReview review = ReviewGame(goal == HandGoal ? *Hand : *Full, *record);
    QCOMPARE(review.Decisions.size(), record->MoveCount());
}

QTEST_APPLESS_MAIN(TestGameReview)
#include "tst_gamereview.moc"
