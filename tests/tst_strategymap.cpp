/*
 * Checks the map cells, the three-number passing rule and the exact chance against perfect play by
 * working the same games out a second way. TIterated sweeps a table of chances for two sides until
 * it settles, and its figures are compared with those of MapCell and ChanceAgainstPerfect. Ways of
 * playing are passed around as TThrowChoice functions, built from a rule, a fixed mark or a solved
 * strategy. Solved strategies are kept per goal and shared between the tests, so each goal is
 * solved once.
 */
#include "Game.h"
#include "PassRule.h"
#include "PolicyChance.h"
#include "Strategy.h"
#include "StrategyMap.h"
#include "Strength.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Both sides' chances worked out apart from the strategy, by value
// iteration over every position: (mover's banked, other's banked, turn).
class TIterated
{
public:
    // For each side: whether it throws; null takes the better choice by the
    // iteration's own chances, throwing on a tie.
    TIterated(std::int32_t goal, const TThrowChoice& first, const TThrowChoice& second)
        : Goal(goal)
        , Chance(2, std::vector<double>(static_cast<std::size_t>(goal * goal * goal), 0.5))
    {
        const TThrowChoice* choice[2] = {&first, &second};
        for (int sweep = 0; sweep < 100000; ++sweep) {
            double change = 0;
            for (int side = 0; side < 2; ++side)
                for (std::int32_t own = 0; own < goal; ++own)
                    for (std::int32_t other = 0; other < goal; ++other)
                        for (std::int32_t turn = goal - 1 - own; turn >= 0; --turn) {
                            // Turn runs downwards because a throw reads the cells at turn + 2 to
                            // turn + 6 of the same position. Those are already renewed in this
                            // sweep, so a value travels through a whole turn at once.
                            const double throwing = Throwing(side, own, other, turn);
                            const double passing = Passing(side, own, other, turn);
                            // At turn 0 the better-choice branch has to throw: a pass there would
                            // bank nothing, and two sides passing at each other would never
                            // finish.
                            const bool throws = *choice[side] ? (*choice[side])(own, other, turn)
                                                              : turn == 0 || throwing >= passing;
                            // A reference into the table, so the old value must go into the change
                            // before it is overwritten.
                            double& kept = At(side, own, other, turn);
                            const double now = throws ? throwing : passing;
                            change = std::max(change, std::abs(now - kept));
                            kept = now;
                        }
            if (change < 1e-14)
                return;
        }
        // Ends the test program, so chances that are still moving are never compared with
        // anything.
        qFatal("the iteration did not settle");
    }

    double Throwing(int side, std::int32_t own, std::int32_t other, std::int32_t turn)
    {
        // Face 1 loses the turn's points: the other side starts its turn against an unchanged own.
        // With goal 40, own 35 and turn 0, faces 5 and 6 count 1 each, faces 2 to 4 read the
        // table, and the sum is divided by 6.
        double chance = 1 - At(1 - side, other, own, 0);
        for (std::int32_t face = 2; face <= 6; ++face)
            chance += own + turn + face >= Goal ? 1 : At(side, own, other, turn + face);
        return chance / 6;
    }
    double Passing(int side, std::int32_t own, std::int32_t other, std::int32_t turn)
    {
        // Needs own + turn below the goal, since the sum becomes the opponent's "other" index.
        return 1 - At(1 - side, other, own + turn, 0);
    }
    double& At(int side, std::int32_t own, std::int32_t other, std::int32_t turn)
    {
        // Own is the slowest index and turn the fastest: with goal 40, position (1, 2, 3) is cell
        // (1 * 40 + 2) * 40 + 3 = 1683.
        return Chance[static_cast<std::size_t>(side)][static_cast<std::size_t>((own * Goal + other) * Goal + turn)];
    }

private:
    std::int32_t Goal;
    // One flat cube per side. Cells with own + turn at or past the goal keep their starting 0.5
    // and are never read by the sweeps.
    std::vector<std::vector<double>> Chance;
};

TThrowChoice Rule(const TPassRule& rule)
{
    // The rule is captured by value, so the choice stays valid after a temporary such as the one
    // in ChoiceNamed is gone.
    return [rule](std::int32_t own, std::int32_t other, std::int32_t turn) { return rule.Throws(own, other, turn); };
}

TThrowChoice PassAt(std::int32_t mark)
{
    return [mark](std::int32_t, std::int32_t, std::int32_t turn) { return turn < mark; };
}

const TStrategy& Solved(std::int32_t goal)
{
    static std::map<std::int32_t, TStrategy> solved;
    // try_emplace builds a strategy only when the goal is new. Map entries stay where they are as
    // others are added, so references handed out earlier remain valid.
    return solved.try_emplace(goal, goal).first->second;
}

} // namespace

// The map's reading of the strategy and the rule of three numbers, with its
// exact chance against perfect play.
class TestStrategyMap : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data; the two
    // slots without one run once.
    void cells_data();
    void cells();
    void everyCellAsTheChoicesSay();
    void passMarks_data();
    void passMarks();
    void chanceAgainstPerfect_data();
    void chanceAgainstPerfect();
    void theBestRule();
};

void TestStrategyMap::cells_data()
{
    QTest::addColumn<int>("goal");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("other");
    // 0 here means the mover never passes, and 0 in the next column that it never throws again
    // after the first pass.
    QTest::addColumn<int>("passFrom");
    QTest::addColumn<int>("throwAgainFrom");
    QTest::addColumn<bool>("nearGoal");
    // A negative chance marks a row whose chance is not compared with a written figure.
    QTest::addColumn<double>("chance");
    // To 2 any face but 1 wins, so the mover throws; p = 5/6 + (1 − p)/6.
    QTest::newRow("goal 2, first turn") << 2 << 0 << 0 << 0 << 0 << false << 6.0 / 7;
    // From one point each, faces 2 to 6 still reach 2, so the equation and its 6/7 are the same.
    QTest::newRow("goal 2, one point each") << 2 << 1 << 1 << 0 << 0 << false << 6.0 / 7;
    // One point short: a pass could only give the other side the game.
    QTest::newRow("goal 40, one short") << 40 << 39 << 20 << 0 << 0 << false << -1.0;
    // At 40 perfect play opens by passing at 18, and throws again 11 short:
    // more than a sixth of the goal, not near it.
    QTest::newRow("goal 40, opening") << 40 << 0 << 0 << 18 << 29 << false << -1.0;
    // Throwing again at 118 leaves 2 points, within 120 / 6 = 20, hence near the goal. In the next
    // two rows 81 and 42 leave 39 and 78, which is not near.
    QTest::newRow("goal 120, far behind") << 120 << 0 << 78 << 33 << 118 << true << -1.0;
    QTest::newRow("goal 120, again 20 short") << 120 << 0 << 104 << 59 << 81 << false << -1.0;
    QTest::newRow("goal 120, again mid-turn") << 120 << 0 << 91 << 37 << 42 << false << -1.0;
    QTest::newRow("goal 120, behind") << 120 << 35 << 60 << 24 << 0 << false << 0.3286;
    QTest::newRow("goal 120, the other close") << 120 << 35 << 110 << 0 << 0 << false << -1.0;
}

void TestStrategyMap::cells()
{
    QFETCH(int, goal);
    QFETCH(int, own);
    QFETCH(int, other);
    QFETCH(int, passFrom);
    QFETCH(int, throwAgainFrom);
    QFETCH(bool, nearGoal);
    QFETCH(double, chance);
    const TStrategy& strategy = Solved(goal);
    const TMapCell cell = MapCell(strategy, own, other);
    QCOMPARE(cell.PassFrom, passFrom);
    QCOMPARE(cell.ThrowAgainFrom, throwAgainFrom);
    QCOMPARE(cell.AgainNearGoal, nearGoal);
    QCOMPARE(cell.ToGoal(), passFrom == 0);
    QCOMPARE(cell.Chance, strategy.WinChance(own, other, 0));
    // The written figures have four decimals, so half a unit of the last one is allowed.
    if (chance >= 0)
        QVERIFY2(std::abs(cell.Chance - chance) < 5e-5, qPrintable(QString::number(cell.Chance, 'g', 9)));
}

// Every cell at goal 40 against the choices of an iteration that never
// looks at the strategy: first pass, first throw after it, the opening chance.
void TestStrategyMap::everyCellAsTheChoicesSay()
{
    const std::int32_t goal = 40;
    // Two empty choices let both sides play best, so either side's table would serve; side 0 is
    // read below.
    TIterated iterated(goal, {}, {});
    int passing = 0, again = 0;
    for (std::int32_t own = 0; own < goal; ++own)
        for (std::int32_t other = 0; other < goal; ++other) {
            const TMapCell cell = MapCell(Solved(goal), own, other);
            // Starts at 1 because turn 0 is always a throw. With own 39 the loop ends at once and
            // no pass is found.
            std::int32_t turn = 1;
            while (own + turn < goal && iterated.Throwing(0, own, other, turn) >= iterated.Passing(0, own, other, turn))
                ++turn;
            const std::int32_t passFrom = own + turn < goal ? turn : 0;
            // Goes on from the first pass, so turn stops at the first throw after it or at the
            // goal. From (0, 0) it stops at 18 and then at 29.
            while (passFrom != 0 && own + turn < goal
                   && iterated.Throwing(0, own, other, turn) < iterated.Passing(0, own, other, turn))
                ++turn;
            const std::int32_t againFrom = passFrom != 0 && own + turn < goal ? turn : 0;
            const QByteArray where = QStringLiteral("own %1, other %2").arg(own).arg(other).toUtf8();
            QVERIFY2(cell.PassFrom == passFrom, where.constData());
            QVERIFY2(cell.ThrowAgainFrom == againFrom, where.constData());
            // The division is in whole numbers: 40 / 6 is 6, so the 11 points left at the opening
            // are not near.
            QVERIFY2(cell.AgainNearGoal == (againFrom != 0 && goal - own - againFrom <= goal / 6), where.constData());
            QVERIFY2(std::abs(cell.Chance - iterated.At(0, own, other, 0)) < 1e-6, where.constData());
            passing += passFrom != 0;
            again += againFrom != 0;
        }
    // Both kinds of cell are there to be checked.
    QVERIFY(passing > 0);
    // Without such cells the comparisons above would only match 0 with 0.
    QVERIFY(again > 0);
}

void TestStrategyMap::passMarks_data()
{
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("mark");
    // The rows expect hold plus (other - own) / divisor, rounded with halves away from zero: for 0
    // against 6, 10 + 6 / 4 gives 10 + 2 = 12. The result is at least 1, and it is 0 once either
    // side has reached the race.
    QTest::newRow("level") << 10 << 4 << 50 << 7 << 7 << 10;
    QTest::newRow("behind a quarter") << 10 << 4 << 50 << 0 << 1 << 10;
    QTest::newRow("behind a half, away from zero") << 10 << 4 << 50 << 0 << 2 << 11;
    QTest::newRow("ahead a half, away from zero") << 10 << 4 << 50 << 2 << 0 << 9;
    QTest::newRow("behind one and a half") << 10 << 4 << 50 << 0 << 6 << 12;
    QTest::newRow("ahead one and a half") << 10 << 4 << 50 << 6 << 0 << 8;
    QTest::newRow("ahead one and a quarter") << 10 << 4 << 50 << 5 << 0 << 9;
    QTest::newRow("far ahead, at least 1") << 3 << 1 << 100 << 60 << 0 << 1;
    QTest::newRow("both just short of the race") << 10 << 4 << 50 << 49 << 49 << 10;
    QTest::newRow("own reaches the race") << 10 << 4 << 50 << 50 << 0 << 0;
    QTest::newRow("the other reaches the race") << 10 << 4 << 50 << 0 << 50 << 0;
}

void TestStrategyMap::passMarks()
{
    QFETCH(int, hold);
    QFETCH(int, divisor);
    QFETCH(int, race);
    QFETCH(int, own);
    QFETCH(int, other);
    QFETCH(int, mark);
    const TPassRule rule {hold, divisor, race};
    QCOMPARE(rule.PassMark(own, other), mark);
    if (mark == 0) {
        QVERIFY(rule.Throws(own, other, 0));
        // The last turn total before a goal of 120.
        QVERIFY(rule.Throws(own, other, 119 - own));
    } else {
        // A mark is at least 1 here, so mark - 1 is a valid turn total, and at mark 1 this checks
        // that the first throw is still made.
        QVERIFY(rule.Throws(own, other, mark - 1));
        QVERIFY(!rule.Throws(own, other, mark));
        QVERIFY(!rule.Throws(own, other, mark + 7));
    }
}

TThrowChoice ChoiceNamed(const QString& name, const TStrategy& strategy)
{
    // The strategy is held by reference and must outlive the returned choice; the one from Solved
    // lasts as long as the program.
    if (name == QLatin1String("perfect"))
        return [&strategy](std::int32_t own, std::int32_t other, std::int32_t turn) {
            return strategy.ShouldThrow(own, other, turn);
        };
    if (name == QLatin1String("to the goal"))
        return [](std::int32_t, std::int32_t, std::int32_t) { return true; };
    if (name == QLatin1String("rule"))
        return Rule({12, 5, 30});
    // Any other name is read as a number, the turn total to pass from.
    return PassAt(name.toInt());
}

// The exact chance against the same games worked out by iteration, at goal 40.
void TestStrategyMap::chanceAgainstPerfect_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("perfect play itself") << QStringLiteral("perfect");
    QTest::newRow("pass at 10") << QStringLiteral("10");
    QTest::newRow("pass at 20") << QStringLiteral("20");
    QTest::newRow("throw to the goal") << QStringLiteral("to the goal");
    QTest::newRow("a rule of three numbers") << QStringLiteral("rule");
}

void TestStrategyMap::chanceAgainstPerfect()
{
    QFETCH(QString, choice);
    const std::int32_t goal = 40;
    const TStrategy& strategy = Solved(goal);
    const TThrowChoice playing = ChoiceNamed(choice, strategy);
    // The other side follows the solved table, as the exact evaluation has
    // it, not the best answer to this way of playing.
    TIterated iterated(goal, playing, ChoiceNamed(QStringLiteral("perfect"), strategy));
    // Averages the games where this side starts with those where the other does. With equal play
    // on both sides the two starting chances cancel, leaving 1/2.
    const double expected = (iterated.At(0, 0, 0, 0) + 1 - iterated.At(1, 0, 0, 0)) / 2;
    const double exact = ChanceAgainstPerfect(strategy, playing);
    // The iteration takes only choices from the strategy, not its stored chances, so the tolerance
    // can be much tighter than for the map cells.
    QVERIFY2(std::abs(exact - expected) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(exact, 0, 'g', 12).arg(expected, 0, 'g', 12)));
    if (choice == QLatin1String("perfect"))
        QVERIFY(std::abs(exact - 0.5) < 1e-12);
    else
        QVERIFY(exact < 0.5);
}

// The rule kept for the game to 120: its chance recomputed, the figure the
// window compares it with, and no rule a step away in any number doing better.
void TestStrategyMap::theBestRule()
{
    const TStrategy& strategy = Solved(FinishScores);
    // Built once and asked for all eight chances below.
    const TAgainstPerfect perfect(strategy);
    const double chance = perfect.Chance(Rule(BestRule));
    QVERIFY2(std::abs(chance - 0.4936897) < 1e-6, qPrintable(QString::number(chance, 'g', 9)));
    // Passing at 20, the Любитель, wins 45.7 %: the Мастер's 54.3 % the other way round.
    const double passAt20 = perfect.Chance(PassAt(PassMark(TStrength::Amateur)));
    // Rounds to a tenth of a percent before comparing.
    QCOMPARE(std::round(1000 * passAt20) / 10, 45.7);
    QVERIFY(chance > passAt20);
    // Each neighbour moves one number by one and keeps the other two, so this shows a local best,
    // not that no distant rule is better.
    for (const TPassRule& near : {TPassRule {BestRuleHold - 1, BestRuleDivisor, BestRuleRace},
                                  TPassRule {BestRuleHold + 1, BestRuleDivisor, BestRuleRace},
                                  TPassRule {BestRuleHold, BestRuleDivisor - 1, BestRuleRace},
                                  TPassRule {BestRuleHold, BestRuleDivisor + 1, BestRuleRace},
                                  TPassRule {BestRuleHold, BestRuleDivisor, BestRuleRace - 1},
                                  TPassRule {BestRuleHold, BestRuleDivisor, BestRuleRace + 1}})
        QVERIFY2(perfect.Chance(Rule(near)) < chance,
                 qPrintable(QStringLiteral("H %1, D %2, R %3").arg(near.Hold).arg(near.Divisor).arg(near.Race)));
}

QTEST_APPLESS_MAIN(TestStrategyMap)
#include "tst_strategymap.moc"
