/*
 * Checks that the practice survives in the history's SQLite file: saved and loaded whole, carried
 * through an upgrade from an older schema, and kept when a save fails. A test opens a THistory
 * first and builds a TPracticeStore on its Store(), which works on the same connection. TDirect
 * gets at the file beside them, to put in what the store itself would not write and to look at
 * what it left. Each test run takes a new file in a temporary folder, so nothing passes from one
 * to the next.
 */
#include "Game.h"
#include "History.h"
#include "HistorySchema.h"
#include "PracticeStore.h"
#include "TestSupport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TStoredGame Stored(int number, TPlayMode mode, std::optional<double> playerLost, std::optional<double> partnerLost)
{
    TStoredGame game;
    // The number serves as the minute, so it has to stay below 60.
    game.Ended = QDateTime(QDate(2026, 12, 14), QTime(18, number), Qt::UTC);
    game.Mode = mode;
    game.Record = Played(number, std::uint32_t(number));
    game.PlayerLost = playerLost;
    game.PartnerLost = partnerLost;
    return game;
}

TPracticeItem Item(std::int32_t own, std::int32_t other, std::int32_t turn, double cost, std::int64_t ended,
                   std::int32_t inRow = 0, bool answered = false)
{
    TPracticeItem item;
    item.Position = {own, other, turn};
    item.Cost = cost;
    // An ended of 0 makes a drawn position, which does not come back from the store.
    item.Ended = ended;
    item.RightInRow = inRow;
    item.Answered = answered;
    return item;
}

const std::int64_t Evening = QDateTime(QDate(2026, 12, 14), QTime(18, 56), Qt::UTC).toSecsSinceEpoch();

} // namespace

class TestPracticeStore : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheQueueAndTheTally();
    void upgradesVersion2KeepingEveryGame();
    void unreadableRowsAreLeftOut_data();
    void unreadableRowsAreLeftOut();
    void clearingTheHistoryClearsThePractice();
    void aLongQueueIsReadOnlyAsFarAsItIsKept();
    void anEndlessTallyIsNotCountedOn();
    void gamesAfterSkipTheFlawless();
    void unusableHistoryKeepsNothing();
    void failedSaveKeepsWhatWasKept_data();
    void failedSaveKeepsWhatWasKept();

private:
    QTemporaryDir Dir;
    int Files = 0;
    // Each call gives a new name, h1.sqlite, then h2.sqlite, so a test that opens its file twice
    // must hold on to the path.
    QString NewPath() { return Dir.filePath(QStringLiteral("h%1.sqlite").arg(++Files)); }
};

void TestPracticeStore::keepsTheQueueAndTheTally()
{
    const QString path = NewPath();
    TPracticeState state;
    // The costs run 0.08, 0.3, 0.5, 0.011, so the order can come back only from the stored places,
    // not from sorting by cost. The third item, with an ended of 0, is the drawn one.
    state.Queue = {Item(35, 60, 18, 0.08, Evening, 1, true), Item(0, 0, 0, 0.3, Evening + 60),
                   Item(10, 20, 30, 0.5, 0), Item(119, 0, 0, 0.011, Evening)};
    state.Answers = 7;
    state.RightAnswers = 5;
    state.LastGame = 42;
    {
        THistory history(path);
        QVERIFY(history.Open());
        TPracticeStore store(history.Store());
        QCOMPARE(store.Load(), TPracticeState {});
        QVERIFY(store.Save(state));
    }
    THistory history(path);
    QVERIFY(history.Open());
    // Drawn positions are drawn again when wanted, not kept.
    TPracticeState expected = state;
    expected.Queue.erase(expected.Queue.begin() + 2);
    QCOMPARE(TPracticeStore(history.Store()).Load(), expected);
    // Saving again replaces what was there.
    expected.Queue.resize(1);
    QVERIFY(TPracticeStore(history.Store()).Save(expected));
    QCOMPARE(TPracticeStore(history.Store()).Load(), expected);
}

void TestPracticeStore::upgradesVersion2KeepingEveryGame()
{
    const QString path = NewPath();
    std::vector<TStoredGame> games;
    // Multiples of 3 are games of two people, and even numbers have no PlayerLost, so both modes
    // and both a present and a missing loss go through the upgrade.
    for (int i = 1; i <= 12; ++i)
        games.push_back(Stored(i, i % 3 ? TPlayMode::ComputerMaster : TPlayMode::TwoPeople,
                               i % 2 ? std::optional(0.01 * i) : std::nullopt, 0.002 * i));
    {
        THistory history(path);
        QVERIFY(history.Open());
        for (const TStoredGame& game : games)
            QVERIFY(history.Add(game));
    }
    {
        // The file as the version before the practice left it, each game
        // with its run of wins.
        TDirect direct(path);
        QVERIFY(direct.Run(QStringLiteral("DROP TABLE practice")));
        QVERIFY(direct.Run(QStringLiteral("DROP TABLE practice_tally")));
        // The column has to be there before the index that names it. The existing rows hold NULL
        // in it, as no default is given.
        QVERIFY(direct.Run(QStringLiteral("ALTER TABLE game ADD COLUMN player_streak INTEGER")));
        QVERIFY(direct.Run(QStringLiteral("CREATE INDEX game_by_mode ON game (mode, id, winner, outcome, player_lost, "
                                          "player_streak)")));
        // SQLite keeps this number in the file for the program's own use. Unless it is set back,
        // the file still claims the present schema and Open has no reason to upgrade it.
        QVERIFY(direct.Run(QStringLiteral("PRAGMA user_version = 2")));
    }
    THistory history(path);
    QVERIFY(history.Open());
    QVERIFY(history.Status().SetAside.isEmpty());
    const auto kept = history.Games(0, 100);
    QCOMPARE(kept.size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        QVERIFY(kept[i].Record == games[i].Record);
        QCOMPARE(kept[i].Mode, games[i].Mode);
        QCOMPARE(kept[i].Ended, games[i].Ended);
        QCOMPARE(kept[i].PlayerLost, games[i].PlayerLost);
        QCOMPARE(kept[i].PartnerLost, games[i].PartnerLost);
    }
    const auto summaries = history.Tally().Summaries();
    QCOMPARE(summaries.size(), std::size_t(2));
    TPracticeStore store(history.Store());
    QCOMPARE(store.Load(), TPracticeState {});
    TPracticeState state;
    state.Queue = {Item(1, 2, 3, 0.04, Evening)};
    QVERIFY(store.Save(state));
    QCOMPARE(store.Load(), state);
    TDirect direct(path);
    QCOMPARE(direct.Value(QStringLiteral("PRAGMA user_version")).toInt(), HistorySchema::Version);
}

void TestPracticeStore::unreadableRowsAreLeftOut_data()
{
    QTest::addColumn<QString>("row");
    // place, own, other, turn, goal, cost, ended, right_in_row, answered
    QTest::newRow("own at the goal") << "120, 0, 5, 120, 0.1, '2026-12-14T18:56:00Z', 0, 0";
    // 100 + 20 is exactly 120: own and turn together must stay below the goal.
    QTest::newRow("the turn reaching the goal") << "100, 0, 20, 120, 0.1, '2026-12-14T18:56:00Z', 0, 0";
    QTest::newRow("the other side past the goal") << "0, 500, 5, 120, 0.1, '2026-12-14T18:56:00Z', 0, 0";
    QTest::newRow("negative points") << "-3, 0, 5, 120, 0.1, '2026-12-14T18:56:00Z', 0, 0";
    // The largest 64-bit integer. Points are 32-bit, and cut down to that it would become -1, so
    // the range has to be checked on the full value.
    QTest::newRow("a huge turn") << "0, 0, 9223372036854775807, 120, 0.1, '2026-12-14T18:56:00Z', 0, 0";
    QTest::newRow("points in halves") << "1.5, 0, 5, 120, 0.1, '2026-12-14T18:56:00Z', 0, 0";
    QTest::newRow("a cost of words") << "1, 0, 5, 120, 'much', '2026-12-14T18:56:00Z', 0, 0";
    QTest::newRow("a negative cost") << "1, 0, 5, 120, -0.2, '2026-12-14T18:56:00Z', 0, 0";
    // The literal is too large for a double, and SQLite reads it as infinity.
    QTest::newRow("an endless cost") << "1, 0, 5, 120, 9e999, '2026-12-14T18:56:00Z', 0, 0";
    // A second right answer in a row retires a position, so a queued one has a run of 0 or 1.
    QTest::newRow("a run already retired") << "1, 0, 5, 120, 0.1, '2026-12-14T18:56:00Z', 2, 0";
    QTest::newRow("a date of words") << "1, 0, 5, 120, 0.1, 'yesterday', 0, 0";
    QTest::newRow("a goal no game is played to") << "1, 0, 5, 7, 0.1, '2026-12-14T18:56:00Z', 0, 0";
}

void TestPracticeStore::unreadableRowsAreLeftOut()
{
    QFETCH(QString, row);
    const QString path = NewPath();
    TPracticeState good;
    good.Queue = {Item(35, 60, 18, 0.08, Evening), Item(50, 50, 10, 0.02, Evening)};
    good.Answers = 3;
    good.RightAnswers = 1;
    {
        THistory history(path);
        QVERIFY(history.Open());
        QVERIFY(TPracticeStore(history.Store()).Save(good));
    }
    {
        TDirect direct(path);
        // Moving the second good item to place 3 puts the bad row ahead of it, so Load passes only
        // if it skips that row and reads on.
        QVERIFY(direct.Run(QStringLiteral("UPDATE practice SET place = 3 WHERE own = 50")));
        QVERIFY(direct.Run(QStringLiteral("INSERT INTO practice VALUES (2, %1)").arg(row)));
    }
    THistory history(path);
    QVERIFY(history.Open());
    QCOMPARE(TPracticeStore(history.Store()).Load(), good);
}

void TestPracticeStore::clearingTheHistoryClearsThePractice()
{
    THistory history(NewPath());
    QVERIFY(history.Open());
    QVERIFY(history.Add(Stored(1, TPlayMode::TwoPeople, 0.1, 0.1)));
    TPracticeState state;
    state.Queue = {Item(35, 60, 18, 0.08, Evening)};
    state.Answers = 4;
    state.RightAnswers = 2;
    state.LastGame = 1;
    QVERIFY(TPracticeStore(history.Store()).Save(state));
    QVERIFY(history.Clear());
    // Each keeps its own: the games go, the practice stays till it is cleared too.
    QCOMPARE(TPracticeStore(history.Store()).Load(), state);
    // Clearing the practice means saving an empty state, which also resets the tally and LastGame.
    QVERIFY(TPracticeStore(history.Store()).Save({}));
    QCOMPARE(TPracticeStore(history.Store()).Load(), TPracticeState {});
    QVERIFY(history.Games(0, 10).empty());
}

void TestPracticeStore::gamesAfterSkipTheFlawless()
{
    THistory history(NewPath());
    QVERIFY(history.Open());
    QVERIFY(history.Add(Stored(1, TPlayMode::TwoPeople, 0.2, 0)));     // 1
    QVERIFY(history.Add(Stored(2, TPlayMode::TwoPeople, 0.002, 0.001))); // 2: nothing worth practising
    QVERIFY(history.Add(Stored(3, TPlayMode::TwoPeople, 0, 0.05)));      // 3: the Partner's mistake
    QVERIFY(history.Add(Stored(4, TPlayMode::ComputerMaster, std::nullopt, std::nullopt))); // 4: not reviewed
    const auto ids = [&history](qint64 after) {
        QList<qint64> found;
        for (const TStoredGame& game : history.After(after, InaccuracyFrom, 100).Games)
            found << game.Id;
        return found;
    };
    // Game 4 is included although its losses are unknown, and the given number itself is left out:
    // after 1 comes 3.
    QCOMPARE(ids(0), (QList<qint64> {1, 3, 4}));
    QCOMPARE(ids(1), (QList<qint64> {3, 4}));
    QCOMPARE(ids(4), QList<qint64> {});
    // A stretch at a time: the next begins after the last row read.
    const TGameBatch first = history.After(0, InaccuracyFrom, 2);
    // The limit counts the games returned, not the rows passed over: game 2 is skipped and 3 still
    // fits, so Last is 3, and More tells of game 4.
    QCOMPARE(first.Games.size(), std::size_t(2));
    QCOMPARE(first.Last, 3);
    QVERIFY(first.More);
    const TGameBatch second = history.After(first.Last, InaccuracyFrom, 2);
    QCOMPARE(second.Games.size(), std::size_t(1));
    QVERIFY(!second.More);
}

// A queue of a few hundred, however many rows someone put in the file: the
// rest is never read, and the next save leaves no more than the queue holds.
void TestPracticeStore::aLongQueueIsReadOnlyAsFarAsItIsKept()
{
    const QString path = NewPath();
    {
        THistory history(path);
        QVERIFY(history.Open());
    }
    {
        TDirect direct(path);
        // Row 1 gives own 1, other 0 and turn 2 + 1 = 3, the position expected in front below. Own
        // and turn come to at most 99 + 18, under the goal of 120, and the cost falls as the place
        // rises, so the rows that are kept are valid and already in order.
        QVERIFY(direct.Run(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "INSERT INTO practice SELECT i, i % 100, i / 1000, 2 + i % 17, 120, 0.5 - i * 1e-6, "
            "'2026-12-14T18:56:00Z', 0, 0 FROM n")));
    }
    THistory history(path);
    QVERIFY(history.Open());
    TPracticeStore store(history.Store());
    const TPracticeState read = store.Load();
    QCOMPARE(read.Queue.size(), TPractice::MaxQueued);
    QCOMPARE(read.Queue.front().Position, (TPracticePosition {1, 0, 3}));
    QVERIFY(store.Save(read));
    TDirect direct(path);
    QCOMPARE(direct.Value(QStringLiteral("SELECT COUNT(*) FROM practice")).toLongLong(), qint64(TPractice::MaxQueued));
}

void TestPracticeStore::anEndlessTallyIsNotCountedOn()
{
    const QString path = NewPath();
    TPracticeState state;
    // One position must be queued, since an answer to an empty queue is not counted.
    state.Queue = {Item(35, 60, 18, 0.08, Evening)};
    {
        THistory history(path);
        QVERIFY(history.Open());
        QVERIFY(TPracticeStore(history.Store()).Save(state));
        TDirect direct(path);
        // These are the largest 64-bit integers, where one more answer would overflow. Load gives
        // 0 instead, and counting starts again from there.
        QVERIFY(direct.Run(QStringLiteral("UPDATE practice_tally SET answers = 9223372036854775807, "
                                          "right_answers = 9223372036854775807")));
    }
    THistory history(path);
    QVERIFY(history.Open());
    TPractice practice(TPracticeStore(history.Store()).Load());
    QCOMPARE(practice.Saved().Answers, 0);
    practice.Answer(true);
    QCOMPARE(practice.Saved().Answers, 1);
    QCOMPARE(practice.Saved().RightAnswers, 1);
}

void TestPracticeStore::unusableHistoryKeepsNothing()
{
    // A folder where the file should be: the history cannot be used.
    const QString path = NewPath();
    QVERIFY(QDir().mkpath(path));
    THistory history(path);
    QVERIFY(!history.Open());
    // The store can still be built and asked after a failed Open: Save returns false and Load
    // gives an empty state.
    TPracticeStore store(history.Store());
    TPracticeState state;
    state.Queue = {Item(35, 60, 18, 0.08, Evening)};
    QVERIFY(!store.Save(state));
    QCOMPARE(store.Load(), TPracticeState {});
}

void TestPracticeStore::failedSaveKeepsWhatWasKept_data()
{
    QTest::addColumn<QString>("step");
    // Each text completes the trigger's BEFORE clause, so the save is stopped while deleting,
    // while inserting positions or at the tally.
    QTest::newRow("forgetting the queue") << QStringLiteral("DELETE ON practice");
    QTest::newRow("a position") << QStringLiteral("INSERT ON practice");
    QTest::newRow("the tally") << QStringLiteral("INSERT ON practice_tally");
}

void TestPracticeStore::failedSaveKeepsWhatWasKept()
{
    QFETCH(QString, step);
    THistory history(NewPath());
    QVERIFY(history.Open());
    TPracticeStore store(history.Store());
    TPracticeState kept;
    kept.Queue = {Item(35, 60, 18, 0.08, Evening), Item(1, 2, 3, 0.04, Evening + 60)};
    kept.Answers = 3;
    kept.RightAnswers = 2;
    kept.LastGame = 9;
    QVERIFY(store.Save(kept));
    // Only this connection refuses the step, as a full disk might.
    QSqlQuery refuse(*history.Store().Database());
    // A temporary trigger exists only for the connection that made it, so it goes through the
    // history's own database. ABORT undoes just the failing statement and leaves an open
    // transaction open, so the earlier steps of the save have to be rolled back separately.
    QVERIFY2(refuse.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(step)),
             qPrintable(refuse.lastError().text()));
    TPracticeState other;
    other.Queue = {Item(0, 0, 5, 0.2, Evening + 120)};
    other.Answers = 4;
    QVERIFY(!store.Save(other));
    // The trigger's own message shows that the save failed at the chosen step and for no other
    // reason.
    QVERIFY2(history.Status().Problem.contains(QStringLiteral("refused")), qPrintable(history.Status().Problem));
    QCOMPARE(store.Load(), kept);
    // Nothing is left half done: the next save goes through.
    QVERIFY(refuse.exec(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(store.Save(other));
    QCOMPARE(store.Load(), other);
}

// Qt's SQL drivers need an application object, but no window is opened, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestPracticeStore)
#include "tst_practicestore.moc"
