#include "Strategy.h"

#include <QTest>


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The table keeps floats; a chance read back is off by a few units in the 8th digit.
constexpr double Precision = 1e-6;

template <typename Exception, typename Call>
QString MessageOf(Call call)
{
    try {
        call();
    } catch (const Exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

// The first position where the chance is not the better of throwing and
// passing worked out from its neighbours, or the choice not the better one.
QString FirstBrokenPosition(const TStrategy& strategy, std::int32_t goal)
{
    for (std::int32_t own = 0; own < goal; ++own)
        for (std::int32_t other = 0; other < goal; ++other)
            for (std::int32_t turn = 0; own + turn < goal; ++turn) {
                double throwChance = 1 - strategy.WinChance(other, own, 0);
                for (std::int32_t face = 2; face <= 6; ++face)
                    throwChance += own + turn + face >= goal ? 1 : strategy.WinChance(own, other, turn + face);
                throwChance /= 6;
                const double passChance = 1 - strategy.WinChance(other, own + turn, 0);
                const double chance = strategy.WinChance(own, other, turn);
                const bool throws = strategy.ShouldThrow(own, other, turn);
                const bool wrongChoice = (throwChance > passChance + Precision && !throws)
                                         || (passChance > throwChance + Precision && throws) || (turn == 0 && !throws);
                // What the strategy says each choice is worth: its chance is exactly the
                // better one, and its choice the better one but for a rounding.
                const double throwing = strategy.ThrowChance(own, other, turn);
                const double passing = strategy.PassChance(own, other, turn);
                const bool choicesDisagree = std::abs(throwing - throwChance) > Precision
                                             || std::abs(passing - passChance) > Precision
                                             || chance != std::max(throwing, passing)
                                             || (throws != (throwing >= passing)
                                                 && std::abs(throwing - passing) > TStrategy::ChanceNoise);
                if (chance < 0 || chance > 1 || std::abs(chance - std::max(throwChance, passChance)) > Precision
                    || wrongChoice || choicesDisagree)
                    return QStringLiteral("own %1, other %2, turn %3: chance %4, throw %5 (said %6), pass %7 (said %8), "
                                          "throws %9")
                        .arg(own)
                        .arg(other)
                        .arg(turn)
                        .arg(chance, 0, 'g', 9)
                        .arg(throwChance, 0, 'g', 9)
                        .arg(throwing, 0, 'g', 9)
                        .arg(passChance, 0, 'g', 9)
                        .arg(passing, 0, 'g', 9)
                        .arg(throws);
            }
    return {};
}

} // namespace

class TestStrategy : public QObject
{
    Q_OBJECT
private slots:
    void publishedFigureForGoal100();
    void goal3ByHand_data();
    void goal3ByHand();
    void bankingFirstPaysAtGoal39_data();
    void bankingFirstPaysAtGoal39();
    void optimalityHoldsEverywhere_data();
    void optimalityHoldsEverywhere();
    void badGoal_data();
    void badGoal();
    void badPosition_data();
    void badPosition();
};

// Neller and Presser, "Optimal Play of the Dice Game Pig" (2004).
void TestStrategy::publishedFigureForGoal100()
{
    const TStrategy strategy(100);
    QVERIFY2(std::abs(strategy.WinChance(0, 0, 0) - 0.5305927) < Precision,
             qPrintable(QString::number(strategy.WinChance(0, 0, 0), 'g', 9)));
}

// Goal 3, with S(a, b) the chance at (a, b, 0). Once own + turn >= 1 any face
// but 1 wins, so a throw there is worth 5/6 + (1 - S(other, own))/6.
// - Both banked >= 1: S(a, b) = 1 - S(b, a)/6 both ways, so S = 6/7 and a
//   pass would leave 1/7.
// - x = S(0, b), y = S(b, 0), b >= 1: y = 1 - x/6. From (0, b, 0) a 2 leads
//   to (0, b, 2), where throwing gives 1 - y/6 and passing 1 - S(b, 2) = 1/7;
//   so x = (1 - y)/6 + (1 - y/6)/6 + 4/6 = 1 - 7y/36, giving x = 174/209,
//   y = 180/209.
// - x = S(0, 0): the same with y = x, x = 1 - 7x/36 = 36/43; at (0, 0, 2)
//   passing gives only 1 - S(0, 2) = 35/209.
// Throwing is the better choice everywhere; a pass leaves the mover
// 1 - S(other, own + turn).
void TestStrategy::goal3ByHand_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("turn");
    QTest::addColumn<double>("chance");
    QTest::addColumn<double>("pass");
    QTest::newRow("0 0 0") << 0 << 0 << 0 << 36.0 / 43 << 7.0 / 43;
    QTest::newRow("0 0 1") << 0 << 0 << 1 << 37.0 / 43 << 35.0 / 209;
    QTest::newRow("0 0 2") << 0 << 0 << 2 << 37.0 / 43 << 35.0 / 209;
    QTest::newRow("0 1 0") << 0 << 1 << 0 << 174.0 / 209 << 29.0 / 209;
    QTest::newRow("0 2 0") << 0 << 2 << 0 << 174.0 / 209 << 29.0 / 209;
    QTest::newRow("0 1 2") << 0 << 1 << 2 << 179.0 / 209 << 1.0 / 7;
    QTest::newRow("1 0 0") << 1 << 0 << 0 << 180.0 / 209 << 35.0 / 209;
    QTest::newRow("1 0 1") << 1 << 0 << 1 << 180.0 / 209 << 35.0 / 209;
    QTest::newRow("2 0 0") << 2 << 0 << 0 << 180.0 / 209 << 35.0 / 209;
    QTest::newRow("1 2 1") << 1 << 2 << 1 << 6.0 / 7 << 1.0 / 7;
    QTest::newRow("2 2 0") << 2 << 2 << 0 << 6.0 / 7 << 1.0 / 7;
}

void TestStrategy::goal3ByHand()
{
    QFETCH(int, own);
    QFETCH(int, other);
    QFETCH(int, turn);
    QFETCH(double, chance);
    QFETCH(double, pass);
    const TStrategy strategy(3);
    for (const double found : {strategy.WinChance(own, other, turn), strategy.ThrowChance(own, other, turn)})
        QVERIFY2(std::abs(found - chance) < Precision, qPrintable(QString::number(found, 'g', 9)));
    QVERIFY2(std::abs(strategy.PassChance(own, other, turn) - pass) < Precision,
             qPrintable(QString::number(strategy.PassChance(own, other, turn), 'g', 9)));
    QVERIFY(strategy.ShouldThrow(own, other, turn));
}

// Below goal 39 the side holding the die never banks; at 39 it does in just
// these positions. Worked out apart from this program, by plain value iteration.
void TestStrategy::bankingFirstPaysAtGoal39_data()
{
    QTest::addColumn<int>("goal");
    QTest::addColumn<QStringList>("passes");
    QTest::newRow("38") << 38 << QStringList();
    QTest::newRow("39") << 39
                        << QStringList{"0 0 18", "0 0 19", "0 0 20", "0 0 21", "0 0 22",
                                       "0 0 23", "0 0 24", "0 1 20", "0 1 21"};
}

void TestStrategy::bankingFirstPaysAtGoal39()
{
    QFETCH(int, goal);
    QFETCH(QStringList, passes);
    const TStrategy strategy(goal);
    QStringList found;
    for (int own = 0; own < goal; ++own)
        for (int other = 0; other < goal; ++other)
            for (int turn = 0; own + turn < goal; ++turn)
                if (!strategy.ShouldThrow(own, other, turn))
                    found << QStringLiteral("%1 %2 %3").arg(own).arg(other).arg(turn);
    QCOMPARE(found, passes);
}

void TestStrategy::optimalityHoldsEverywhere_data()
{
    QTest::addColumn<int>("goal");
    for (int goal : {1, 2, 7, FinishScores})
        QTest::addRow("goal %d", goal) << goal;
}

void TestStrategy::optimalityHoldsEverywhere()
{
    QFETCH(int, goal);
    const TStrategy strategy(goal);
    const QString broken = FirstBrokenPosition(strategy, goal);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void TestStrategy::badGoal_data()
{
    QTest::addColumn<int>("goal");
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("above the largest, 300") << 301;
    QTest::newRow("lowest int") << std::numeric_limits<std::int32_t>::min();
    QTest::newRow("highest int") << std::numeric_limits<std::int32_t>::max();
}

void TestStrategy::badGoal()
{
    QFETCH(int, goal);
    const QString message = MessageOf<std::invalid_argument>([goal] { TStrategy strategy(goal); });
    QVERIFY2(message.contains(QString::number(goal)), qPrintable(message));
}

void TestStrategy::badPosition_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("turn");
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    QTest::newRow("own negative") << -1 << 0 << 0;
    QTest::newRow("own at the goal") << 10 << 0 << 0;
    QTest::newRow("own lowest int") << lowest << 0 << 0;
    QTest::newRow("other negative") << 0 << -1 << 0;
    QTest::newRow("other at the goal") << 0 << 10 << 0;
    QTest::newRow("other highest int") << 0 << highest << 0;
    QTest::newRow("turn negative") << 3 << 3 << -1;
    QTest::newRow("own + turn at the goal") << 3 << 3 << 7;
    QTest::newRow("own + turn would overflow") << 5 << 0 << highest;
}

void TestStrategy::badPosition()
{
    QFETCH(int, own);
    QFETCH(int, other);
    QFETCH(int, turn);
    const TStrategy strategy(10);
    for (const QString& message :
         {MessageOf<std::out_of_range>([&] { strategy.ShouldThrow(own, other, turn); }),
          MessageOf<std::out_of_range>([&] { strategy.WinChance(own, other, turn); }),
          MessageOf<std::out_of_range>([&] { strategy.ThrowChance(own, other, turn); }),
          MessageOf<std::out_of_range>([&] { strategy.PassChance(own, other, turn); })})
        QVERIFY2(message.contains(QStringLiteral("own %1, other %2, turn %3").arg(own).arg(other).arg(turn)),
                 qPrintable(message));
}

QTEST_APPLESS_MAIN(TestStrategy)
#include "tst_strategy.moc"
