/*
 * Checks WinRate against known 95% score intervals, one data row per pair of wins and games. Qt
 * Test fills the table from wilsonInterval_data and then runs wilsonInterval once per row. The
 * columns are fetched by name and type, so both functions must agree on them.
 */
#include "WinRate.h"

#include <QtTest>

class TestWinRate : public QObject
{
    Q_OBJECT
private slots:
    void wilsonInterval_data();
    void wilsonInterval();
};

void TestWinRate::wilsonInterval_data()
{
    QTest::addColumn<qint64>("wins");
    QTest::addColumn<qint64>("games");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Newcombe (1998), table I, the score interval without continuity correction.
    QTest::newRow("81 of 263") << qint64(81) << qint64(263) << 0.2553 << 0.3662;
    QTest::newRow("15 of 148") << qint64(15) << qint64(148) << 0.0624 << 0.1605;
    QTest::newRow("0 of 20") << qint64(0) << qint64(20) << 0.0 << 0.1611;
    QTest::newRow("1 of 29") << qint64(1) << qint64(29) << 0.0061 << 0.1718;
    // Where the plain interval would reach past 0..1.
    QTest::newRow("all of 10") << qint64(10) << qint64(10) << 0.7225 << 1.0;
    // With every game won the lower bound is n / (n + 1.96²): 1 / 4.8416 = 0.2065 here, 10 /
    // 13.8416 = 0.7225 above.
    QTest::newRow("the one game") << qint64(1) << qint64(1) << 0.2065 << 1.0;
    QTest::newRow("54 of 100") << qint64(54) << qint64(100) << 0.4426 << 0.6344;
    QTest::newRow("no games") << qint64(0) << qint64(0) << 0.0 << 1.0;
}

void TestWinRate::wilsonInterval()
{
    QFETCH(qint64, wins);
    QFETCH(qint64, games);
    QFETCH(double, low);
    QFETCH(double, high);
    const TWinRate rate = WinRate(wins, games);
    // Half a unit of the fourth decimal, the precision of the expected values.
    QVERIFY2(std::abs(rate.Low - low) < 0.00005, qPrintable(QString::number(rate.Low, 'f', 5)));
    QVERIFY2(std::abs(rate.High - high) < 0.00005, qPrintable(QString::number(rate.High, 'f', 5)));
    // Checked for zero games too, where the division below has to be skipped.
    QVERIFY(rate.Low <= rate.Share && rate.Share <= rate.High);
    if (games > 0)
        QCOMPARE(rate.Share, double(wins) / double(games));
}

QTEST_APPLESS_MAIN(TestWinRate)
#include "tst_winrate.moc"
