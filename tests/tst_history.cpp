/*
 * Checks the SQLite game history by writing games through THistory, changing or inspecting the
 * file behind its back through TDirect, and reading it again with a fresh THistory. The same
 * executable also plays the second copy of the game: main looks at the arguments and either runs
 * one of the child modes, which report line by line on standard output, or hands over to Qt Test.
 * Tests that need a crash, a full disk, a read-only place or a race start such a child and judge
 * it by its lines and exit code. Each test works in a temporary folder of its own, so no test
 * depends on files left by another. Several tests close one object before opening the next,
 * because SQLite folds its log into the main file when the last connection closes.
 */
#include "Game.h"
#include "History.h"
#include "HistorySchema.h"
#include "HistoryThread.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <map>
#include <memory>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets the mode travel through QVariant, which the data tables need: addColumn and QFETCH in the
// test of the mode words use TPlayMode as a column type.
Q_DECLARE_METATYPE(TPlayMode)

namespace {

// The winner begins and throws sixes to the goal.
TGameRecord Won(int number, TSide winner)
{
    // The winner is also the starter and never passes, so the turn stays with one side. The loop
    // asks the record itself whether the game is over, so the number of sixes follows from
    // FinishScores and isn't written here.
    TGameRecord record(number, winner, FinishScores);
    while (record.Outcome() == TOutcome::InPlay)
        record.AddThrow(6);
    return record;
}

TGameRecord GivenUp(int number, TSide loser)
{
    // The loser starts, throws one 4 and gives up in the same turn. The 4 is never banked, so the
    // scores stay 0 and 0 and the other side is the winner; the check of the stored figures counts
    // on exactly that.
    TGameRecord record(number, loser, FinishScores);
    record.AddThrow(4);
    record.AddGiveUp(loser);
    return record;
}

TGameRecord Abandoned(int number)
{
    // One throw and one pass come before the end, because a record abandoned without a throw is
    // refused by THistory::Keeps and could not be stored at all.
    TGameRecord record(number, TSide::Player, FinishScores);
    record.AddThrow(5);
    record.AddPass();
    record.Abandon();
    return record;
}

TStoredGame Stored(TGameRecord record, TPlayMode mode = TPlayMode::ComputerMaster,
                   std::optional<double> playerLost = std::nullopt)
{
    // Only the end, the mode, the record and the Player's lost chance are set. The id is known
    // once Add has returned it, and a test that wants the other three figures fills them in
    // itself.
    TStoredGame game;
    game.Ended = QDateTime::currentDateTimeUtc();
    game.Mode = mode;
    game.Record = std::move(record);
    game.PlayerLost = playerLost;
    return game;
}

// A place for the history, in a folder that does not exist yet.
struct TDataFolder
{
    // Removes the folder and its contents when it goes out of scope. Declare a TDataFolder before
    // any THistory or TDirect that uses it: locals are destroyed in reverse order, so the
    // connections then close before their files disappear.
    QTemporaryDir Dir;
    QString File() const { return Dir.filePath(QStringLiteral("Zeradeza/history.sqlite")); }
    QString Folder() const { return Dir.filePath(QStringLiteral("Zeradeza")); }
};

QByteArray Bytes(const QString& path)
{
    // A file that can't be opened gives the same empty result as an empty file, so a comparison
    // with content that isn't empty also shows that the file is there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False if the bytes could not all be written there.
[[nodiscard]] bool Write(const QString& path, const QByteArray& bytes)
{
    // The folder is made first, since opening a file for writing does not make its parents. A file
    // already there is cut to nothing and replaced, which is how a test damages a history in
    // place.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The bytes of an SQLite file built by `build`, closed and complete.
template <typename Build>
QByteArray DatabaseBytes(Build build)
{
    // The inner block ends the connection before the file is read, so that what `build` did is in
    // the file itself. The scratch folder goes away on return; only the bytes are handed on, to be
    // written wherever a test wants them.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("scratch.sqlite"));
    {
        TDirect direct(path);
        build(direct);
    }
    return Bytes(path);
}

// A history with enough games to fill many pages.
QByteArray RealHistoryBytes()
{
    // The history must be closed before its bytes are taken. It works with a write-ahead log, so
    // while it is open the newest games may be in the -wal file alone, and a copy of the main file
    // would lack them.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("real.sqlite"));
    {
        THistory history(path);
        history.Open();
        // The number serves as the seed as well. Played gives an equal record for equal arguments,
        // which is what lets other tests rebuild a game from its number and compare it with the
        // stored one.
        for (int i = 1; i <= 600; ++i)
            history.Add(Stored(Played(i, std::uint32_t(i))));
    }
    return Bytes(path);
}

// The bytes of a history of ours, changed afterwards by `statements`, as
// another program (or a person with sqlite3) may change it.
QByteArray OursChangedBy(const QStringList& statements)
{
    // Two connections follow one another, never at the same time: the history makes its tables,
    // stores one game and closes, then the statements run in the order given. The result is
    // therefore a proper history apart from those statements, and a test that sees it refused
    // knows the cause.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("ours.sqlite"));
    {
        THistory history(path);
        history.Open();
        history.Add(Stored(Played(1, 1)));
    }
    {
        TDirect direct(path);
        for (const QString& sql : statements)
            direct.Run(sql);
    }
    return Bytes(path);
}

// The game table made again with `from` in its definition replaced by `to`.
QStringList GameTableWith(const QString& from, const QString& to)
{
    // The definition is read from a freshly made history instead of being written out here, so it
    // follows the current layout. The answer is two statements, in the order they must run: drop
    // the table, then create it with the changed text. With "moves TEXT" and "moves BLOB", for
    // example, one column changes its type and the rest stays as it was.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("ours.sqlite"));
    QString create;
    {
        THistory history(path);
        history.Open();
    }
    {
        TDirect direct(path);
        create = direct.Value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'game'")).toString();
    }
    return {QStringLiteral("DROP TABLE game"), QString(create).replace(from, to)};
}

// Permission bits, as the kernel has them.
int Mode(const QString& path)
{
    // The mask keeps the nine permission bits and the set-id and sticky bits and drops the file
    // type, so an ordinary file gives a value such as 0644. A path that can't be examined gives
    // -1, which equals no real mode.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The files in a folder, but for the history's own journal files.
QStringList Entries(const QString& folder)
{
    // Hidden entries are asked for as well, so a file with a leading dot would not go unnoticed.
    // Sorting by name makes two lists of the same folder comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The newest `limit` games that can be read, newest first.
std::vector<TStoredGame> Recent(THistory& history, int limit = 1 << 30)
{
    // Games takes a place counted from the oldest readable game and a number of games, and gives
    // them oldest first. With 25 games and a limit of 10 it is asked for places 15 to 24, and the
    // result is turned round. A limit above the count would make the first place negative, so it
    // is held at 0; the default limit therefore means all games.
    const qint64 count = history.Tally().Count();
    auto games = history.Games(std::max<qint64>(0, count - limit), limit);
    std::reverse(games.begin(), games.end());
    return games;
}

// The game with this id, if it can be read.
std::optional<TStoredGame> ById(THistory& history, qint64 id)
{
    // Walks through all readable games, so a row that is in the table but cannot be read gives the
    // same empty answer as an id that does not exist. Moving the game out is fine because the
    // vector is a temporary, which lives until the loop ends.
    for (TStoredGame& game : Recent(history))
        if (game.Id == id)
            return std::move(game);
    return std::nullopt;
}

// The layout version 3 made, as it made it, with no games yet.
void MakeVersion3(TDirect& direct)
{
    // Written out in full and not taken from HistorySchema, so that it stays the same when the
    // current layout changes. It has a player_streak column in the game table, and its practice
    // table has no goal; the test of stored runs depends on both.
    direct.Run(QStringLiteral(
        "CREATE TABLE game (id INTEGER PRIMARY KEY, ended TEXT NOT NULL, mode TEXT NOT NULL CHECK (mode IN "
        "('people', 'novice', 'amateur', 'master')), number INTEGER NOT NULL, starter INTEGER NOT NULL CHECK "
        "(starter IN (0, 1)), goal INTEGER NOT NULL, outcome TEXT NOT NULL CHECK (outcome IN ('won', 'given-up', "
        "'abandoned')), winner INTEGER CHECK (winner IN (0, 1)), player_banked INTEGER NOT NULL, partner_banked "
        "INTEGER NOT NULL, player_lost REAL, partner_lost REAL, player_luck REAL, partner_luck REAL, moves TEXT NOT "
        "NULL, player_streak INTEGER)"));
    direct.Run(QStringLiteral(
        "CREATE INDEX game_by_mode ON game (mode, id, winner, outcome, player_lost, player_streak)"));
    direct.Run(QStringLiteral("CREATE TABLE practice (place INTEGER PRIMARY KEY, own INTEGER NOT NULL, other INTEGER "
                              "NOT NULL, turn INTEGER NOT NULL, cost REAL NOT NULL, ended TEXT, right_in_row INTEGER "
                              "NOT NULL, answered INTEGER NOT NULL CHECK (answered IN (0, 1)))"));
    direct.Run(QStringLiteral("CREATE TABLE practice_tally (id INTEGER PRIMARY KEY CHECK (id = 1), answers INTEGER "
                              "NOT NULL, right_answers INTEGER NOT NULL, last_game INTEGER NOT NULL)"));
    // user_version is a number SQLite keeps in the file's header for the program to use. The
    // history tells by it which layout a file has, so without this line the tables above would not
    // be taken for version 3.
    direct.Run(QStringLiteral("PRAGMA user_version = 3"));
}

// The files of a folder with their permission bits, to see that nothing
// there was made, removed or opened up.
QStringList Listing(const QString& folder)
{
    // The first line is the folder itself, as ". 700", and then comes one line per entry with its
    // name and its bits in octal. A caller that does not care about the folder's own bits drops
    // the first line with mid(1).
    QStringList lines {QStringLiteral(". %1").arg(Mode(folder), 0, 8)};
    for (const QString& entry : Entries(folder))
        lines << QStringLiteral("%1 %2").arg(entry).arg(Mode(folder + QLatin1Char('/') + entry), 0, 8);
    return lines;
}

// The test runs itself again as a second copy of the game. Each child prints
// one line per step and flushes it, so that the parent knows what it did even
// when it is killed.
QProcess* StartChild(QObject* parent, const QStringList& arguments)
{
    // The child belongs to `parent` and goes with it at the latest. Its error output is passed
    // straight on to the test's own, which leaves standard output to the lines the test reads.
    // start does not wait, so two children can run at once; the caller waits for the end.
    auto* child = new QProcess(parent);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), arguments);
    return child;
}

// The stream writes to a pipe here, where output is otherwise held back until a buffer is full. A
// killed process loses what it still holds, and the parent would then miss steps that were really
// done.
void Say(const QString& line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

// --add PATH COUNT MODE: adds COUNT games numbered 1.., printing each id.
int ChildAdd(const QStringList& args)
{
    // The mode word has been taken off already, so argument 0 is the path. A failed Open adds a
    // "problem" line and the work goes on, since Add opens the history itself; the parent expects
    // exactly COUNT lines of digits, so the extra line makes its check fail.
    THistory history(args.at(0));
    const int count = args.at(1).toInt();
    const auto mode = static_cast<TPlayMode>(args.at(2).toInt());
    if (!history.Open())
        Say(QStringLiteral("problem ") + history.Status().Problem);
    for (int i = 1; i <= count; ++i) {
        // The id is printed after Add has returned, never before. That order gives the parent its
        // proof: an id it has read belongs to a game the history had already reported as written.
        const auto id = history.Add(Stored(Played(i, std::uint32_t(i)), mode));
        Say(id ? QString::number(*id) : QStringLiteral("failed ") + history.Status().Problem);
    }
    return 0;
}

// --fill PATH HOW: adds games until one cannot be written, for want of room
// (HOW "limit": the files may grow to a few hundred kilobytes, as for a
// process whose file size is limited; "ballast": the disk is filled but for
// a few hundred kilobytes); then makes room and adds one more; then reads
// the file afresh.
int ChildFill(const QStringList& args)
{
    // Exit codes tell the parent where it went wrong: 1 when the history did not open, 2 when the
    // ballast file could not be made, 3 when the file did not open afresh or was put aside. The
    // shell that starts this mode uses 77 for a file system it may not mount, so that number must
    // stay free.
    const QString path = args.at(0);
    if (args.at(1) == QLatin1String("at-open")) {
        // The disk is full before anything of the history is there.
        QFile filler(QFileInfo(QFileInfo(path).absolutePath()).absolutePath() + QStringLiteral("/ballast"));
        // The ballast lies two levels above the file, beside the history's folder and not in it.
        // That folder does not exist yet, and it must not: making it is part of what has to fail
        // on the full disk.
        if (!filler.open(QIODevice::WriteOnly))
            return 2;
        // Small blocks fill the disk closely, leaving less than one block free. The flush after
        // each write matters, because QFile gathers data in a buffer and a full disk would
        // otherwise show itself only some blocks later.
        const QByteArray block(4096, 'b');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        THistory history(path);
        // Add opens the history by itself, so this one call meets the full disk while making the
        // folder, the file or the tables. The game is not lost with the failure: the object keeps
        // it waiting and counts it as unwritten.
        const bool first = history.Add(Stored(Played(1, 1))).has_value();
        Say(QStringLiteral("first %1 retry %2 problem %3")
                .arg(first)
                .arg(history.Status().Retry)
                .arg(history.Status().Problem));
        // What the file system could not take is dropped with the file.
        filler.close();
        QFile::remove(filler.fileName());
        // The same object is used again on purpose. Adding game 2 must first bring in game 1,
        // which has been waiting, so afterwards nothing is unwritten and the newest-first list
        // reads 2, 1.
        const bool later = history.Add(Stored(Played(2, 2))).has_value();
        Say(QStringLiteral("later %1 unwritten %2").arg(later).arg(history.Unwritten()));
        THistory again(path);
        const auto games = Recent(again);
        // The size is compared first, and the rest is not evaluated if it differs, so the two
        // indexes are never used on a shorter list.
        const bool whole = games.size() == 2 && games[0].Record == Played(2, 2) && games[1].Record == Played(1, 1);
        Say(QStringLiteral("kept %1 %2").arg(games.size()).arg(whole ? "whole" : "broken"));
        return 0;
    }
    const bool ballast = args.at(1) == QLatin1String("ballast");
    THistory history(path);
    // Opened before the room is taken away, so the file and its tables exist and what fails later
    // is the writing of a game.
    if (!history.Open())
        return 1;
    // 300 KiB, or 307200 bytes: enough for a number of games to be written, little enough for the
    // room to run out long before the loop below does.
    constexpr qint64 Room = 300 * 1024;
    QFile filler(QFileInfo(path).absolutePath() + QStringLiteral("/ballast"));
    rlimit normal {};
    // The limit as it was, kept so that it can be put back once the failure has been seen.
    getrlimit(RLIMIT_FSIZE, &normal);
    if (ballast) {
        if (!filler.open(QIODevice::WriteOnly))
            return 2;
        const QByteArray block(64 * 1024, 'b');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // The disk is filled to the end first and then exactly Room bytes are given back by
        // shortening the ballast. This way the free space does not depend on the size of the file
        // system or on what the history has already used. A ballast smaller than Room is cut to
        // nothing instead of to a negative size.
        filler.resize(std::max<qint64>(0, filler.size() - Room));
    } else {
        // Growing a file past the limit raises SIGXFSZ, whose default action ends the process.
        // With the signal ignored the write fails with an error instead, and that error is what
        // SQLite has to report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = normal;
        // The extra 100 bytes put the limit at 307300, which is not a multiple of 4096, so a write
        // can be cut off in the middle of a page. Just the soft limit is lowered; the process may
        // raise that again up to the hard one without being root.
        small.rlim_cur = Room + 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    int written = 0;
    // The upper bound keeps the loop finite if no write ever fails. In that case nothing is left
    // unwritten, and the parent, which expects one waiting game, reports it.
    for (int i = 1; i <= 10000; ++i) {
        if (!history.Add(Stored(Played(i, std::uint32_t(i)))))
            break;
        // Counts the games that went in. They are numbered from 1, so the one that failed has the
        // number written + 1 and is the one now waiting.
        ++written;
    }
    Say(QStringLiteral("written %1").arg(written));
    Say(QStringLiteral("unwritten %1").arg(history.Unwritten()));
    Say(QStringLiteral("problem ") + history.Status().Problem);
    if (ballast)
        filler.remove();
    else
        setrlimit(RLIMIT_FSIZE, &normal);
    // A number far from the loop's own, so that this game can be told from the one that waited.
    // Adding it writes both.
    const bool later = history.Add(Stored(Played(20000, 20000))).has_value();
    Say(QStringLiteral("later %1 unwritten %2").arg(later).arg(history.Unwritten()));

    // Every game written, the one that waited for room, and the later one.
    THistory again(path);
    // An unfinished write must not look like damage: the file has to open afresh as the same
    // history, with nothing put aside.
    if (!again.Open() || !again.Status().SetAside.isEmpty())
        return 3;
    const auto games = Recent(again, 100000);
    // Newest first, the list must be 20000, then written + 1 down to 1. With 40 written there are
    // 42 games: games[1] is number 41, the one that waited, and games[41] is number 1, as written
    // + 2 - i gives. Each record is built again from its number and compared whole, so a game that
    // is missing, doubled or out of order is found too.
    bool whole = int(games.size()) == written + 2 && games.front().Record.Number() == 20000;
    for (std::size_t i = 1; whole && i < games.size(); ++i)
        whole = games[i].Record == Played(written + 2 - int(i), std::uint32_t(written + 2 - int(i)));
    Say(QStringLiteral("kept %1 %2").arg(games.size()).arg(whole ? "whole" : "broken"));
    return 0;
}

// --read PATH: opens the history and says what it can do with it.
int ChildRead(const QStringList& args)
{
    const QString path = args.at(0);
    // Taken before the history is opened, so that the last line can tell whether opening, reading,
    // adding or clearing changed the main file.
    const QByteArray before = Bytes(path);
    THistory history(path);
    const bool opened = history.Open();
    Say(QStringLiteral("opened %1 ready %2 read-only %3")
            .arg(opened)
            .arg(history.Status().State == THistoryStatus::TState::Ready)
            .arg(history.Status().ReadOnly));
    // The newest ten at most, by number, so three games added in order come out as "3 2 1".
    QStringList numbers;
    for (const TStoredGame& game : Recent(history, 10))
        numbers << QString::number(game.Record.Number());
    Say(QStringLiteral("games ") + numbers.join(QLatin1Char(' ')));
    const auto summaries = history.Tally().Summaries();
    Say(QStringLiteral("finished %1").arg(summaries.empty() ? 0 : summaries.front().Finished));
    // The attempt is expected to fail in a read-only place, and its game must then be counted as
    // unwritten, with the reason in Status().Problem. All three go into one line, which the parent
    // compares as a whole.
    const bool added = history.Add(Stored(Won(9, TSide::Player))).has_value();
    Say(QStringLiteral("added %1 unwritten %2 problem %3").arg(added).arg(history.Unwritten()).arg(history.Status().Problem));
    // The chained calls run from left to right, so Clear is tried first and the bytes are compared
    // after it. "same 1" therefore covers the attempt to clear as well.
    Say(QStringLiteral("cleared %1 same %2").arg(history.Clear()).arg(Bytes(path) == before));
    return 0;
}

QStringList ReadLines(QProcess& child)
{
    // Takes complete lines only. If a child is killed in the middle of a line, the piece without
    // its newline stays unread, and no cut-off id is mistaken for a shorter, valid one.
    QStringList lines;
    while (child.canReadLine())
        lines << QString::fromUtf8(child.readLine()).trimmed();
    return lines;
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// _data fills a table for the slot of the same name without the ending, which then runs once per
// row; a new test with rows needs both names here and matching column names in its QFETCH lines.
class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void keepsEveryFieldOfAGame();
    void modesAreKeptInTheirWords_data();
    void modesAreKeptInTheirWords();
    void outcomesAreKeptInTheirWords();
    void theHistoryThreadAnswersInTurn();
    void defaultPathFollowsTheDataFolder();
    void keepsOnlyGamesWorthKeeping();
    void summaries_data();
    void summaries();
    void clearForgetsEveryGame();
    void upgradesVersion1KeepingEveryGame();
    void damagedFileIsPutAside_data();
    void damagedFileIsPutAside();
    void journalFilesGoAlongWithTheDamagedFile();
    void emptyFileBeginsAHistory();
    void failedSetAsideLeavesTheFileAlone();
    void unusablePlaceFailsSoftly_data();
    void unusablePlaceFailsSoftly();
    void fullDiskKeepsWhatWasWritten_data();
    void fullDiskKeepsWhatWasWritten();
    void readOnlyPlaceIsShownAndKeepsNothing_data();
    void readOnlyPlaceIsShownAndKeepsNothing();
    void gamesAreReadFromAnyPlace();
    void absurdValuesAreUnreadable_data();
    void absurdValuesAreUnreadable();
    void twoHistoriesOnOneFile();
    void twoProcessesKeepAllTheirGames();
    void killedWriterLosesNoFinishedGame();
    void recordsThatCannotBeRead_data();
    void recordsThatCannotBeRead();
    void noLongerGameIsKeptThanIsRead();
    void filesArePrivate_data();
    void filesArePrivate();
    void onlyARegularFileIsOpened_data();
    void onlyARegularFileIsOpened();
    void aNewerVersionsFileIsLeftAlone_data();
    void aNewerVersionsFileIsLeftAlone();
    void anUpgradeKeepsEveryGameItCanRead();
    void storedRunsOfWinsCannotOverflow();
};

// Runs before every test function and before every row of its data. It has to be repeated there
// because Qt Test forgets the setting when a test function ends. The pattern matches any message
// that is not empty, so a test that expects a complaint from Qt must announce it with
// ignoreMessage.
void TestHistory::init()
{
    // Qt warns of a connection used from the wrong thread, or removed while in use.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void TestHistory::keepsEveryFieldOfAGame()
{
    TDataFolder data;
    std::vector<TStoredGame> games;
    // The first game has all four figures, among them a zero and a negative one, while the later
    // games have none. A stored 0.0 must come back as zero and a missing figure as missing; a
    // column that mixed up the two would fail here.
    games.push_back(Stored(Played(1, 7), TPlayMode::ComputerNovice, 0.125));
    games.back().PartnerLost = 0.0;
    games.back().PlayerLuck = -0.25;
    games.back().PartnerLuck = 0.5;
    games.push_back(Stored(GivenUp(2, TSide::Player), TPlayMode::TwoPeople));
    games.push_back(Stored(Abandoned(3), TPlayMode::ComputerAmateur));
    games.push_back(Stored(Played(4, 8), TPlayMode::ComputerMaster));
    // A fixed time, since the text in the file is compared literally further down.
    games.back().Ended = QDateTime(QDate(2026, 12, 14), QTime(15, 30, 0), Qt::UTC);
    {
        THistory history(data.File());
        QVERIFY(history.Open());
        QCOMPARE(history.Status().State, THistoryStatus::TState::Ready);
        for (TStoredGame& game : games) {
            // The id is noted in the expected game, to be compared and to look the game up by it
            // later.
            const auto id = history.Add(game);
            QVERIFY(id);
            game.Id = *id;
        }
    }
    // Read back by another object, as the next run does.
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Status().Problem.isEmpty());
    const auto recent = Recent(history, 10);
    QCOMPARE(recent.size(), games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        // `games` is in the order added and `recent` is newest first, so the index is mirrored: of
        // four games, the first added is recent[3].
        const TStoredGame& kept = recent[games.size() - 1 - i];
        const auto byId = ById(history, games[i].Id);
        QVERIFY(byId);
        // The same checks are made on the game from the list and on the one found by its id, so
        // the two ways of getting at it are held to the same result.
        for (const TStoredGame* read : {&kept, &*byId}) {
            QCOMPARE(read->Id, games[i].Id);
            QCOMPARE(read->Mode, games[i].Mode);
            QVERIFY(read->Record == games[i].Record);
            // Compared in whole seconds because the file keeps no fractions: its text ends with
            // the seconds and a Z, while the current time used for the other games has
            // milliseconds.
            QCOMPARE(read->Ended.toSecsSinceEpoch(), games[i].Ended.toSecsSinceEpoch());
            QCOMPARE(read->Ended.timeSpec(), Qt::UTC);
            QCOMPARE(read->PlayerLost, games[i].PlayerLost);
            QCOMPARE(read->PartnerLost, games[i].PartnerLost);
            QCOMPARE(read->PlayerLuck, games[i].PlayerLuck);
            QCOMPARE(read->PartnerLuck, games[i].PartnerLuck);
        }
    }
    QVERIFY(!ById(history, games.back().Id + 1));

    // The figures a table reads without replaying the moves are there too.
    TDirect direct(data.File());
    QCOMPARE(direct.Value(QStringLiteral("SELECT ended FROM game WHERE number = 4")).toString(),
             QStringLiteral("2026-12-14T15:30:00Z"));
    // The Player threw a 4 and gave up before banking it, so both banked scores are 0. The winner
    // is 1, the Partner; 0 would be the Player. IFNULL matters because joining NULL to text with
    // || would make the whole value NULL.
    QCOMPARE(direct.Value(QStringLiteral("SELECT player_banked || ' ' || partner_banked || ' ' || IFNULL(winner, "
                                         "'-') FROM game WHERE number = 2"))
                 .toString(),
             QStringLiteral("0 0 1"));
    // WAL mode is recorded in the database file, so this separate connection sees what the history
    // chose.
    QCOMPARE(direct.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

void TestHistory::modesAreKeptInTheirWords_data()
{
    QTest::addColumn<TPlayMode>("mode");
    QTest::addColumn<QString>("word");
    QTest::newRow("two people") << TPlayMode::TwoPeople << QStringLiteral("people");
    QTest::newRow("the novice") << TPlayMode::ComputerNovice << QStringLiteral("novice");
    QTest::newRow("the amateur") << TPlayMode::ComputerAmateur << QStringLiteral("amateur");
    QTest::newRow("the master") << TPlayMode::ComputerMaster << QStringLiteral("master");
}

// The words are the file's: other runs, older and newer, read them.
void TestHistory::modesAreKeptInTheirWords()
{
    QFETCH(TPlayMode, mode);
    QFETCH(QString, word);
    TDataFolder data;
    // The second game must start in a different mode. If it already had the one under test, the
    // update below would change nothing and prove nothing about reading the word.
    const TPlayMode other = mode == TPlayMode::TwoPeople ? TPlayMode::ComputerMaster : TPlayMode::TwoPeople;
    qint64 ours = 0;
    qint64 theirs = 0;
    {
        THistory history(data.File());
        QVERIFY(history.Open());
        const auto added = history.Add(Stored(Won(1, TSide::Player), mode));
        const auto written = history.Add(Stored(Won(2, TSide::Partner), other));
        QVERIFY(added && written);
        ours = *added;
        theirs = *written;
    }
    {
        TDirect direct(data.File());
        // Writing and reading are checked apart: the word in the file against the literal one,
        // then a literal word put into another row and read back. A plain round trip would still
        // pass if both directions were changed together, and files already written would become
        // unreadable.
        QCOMPARE(direct.Value(QStringLiteral("SELECT mode FROM game WHERE id = %1").arg(ours)).toString(), word);
        // The other game as another run would have written it in this mode.
        QVERIFY(direct.Run(QStringLiteral("UPDATE game SET mode = '%1' WHERE id = %2").arg(word).arg(theirs)));
    }
    THistory history(data.File());
    QVERIFY(history.Open());
    const auto read = ById(history, theirs);
    QVERIFY(read);
    QCOMPARE(read->Mode, mode);
}

// Work asked of the history's thread runs there in turn, and what it gives
// comes back on the thread that asked, unless whoever asked is gone.
// The words of how a game ended are the file's too.
void TestHistory::outcomesAreKeptInTheirWords()
{
    TDataFolder data;
    {
        THistory history(data.File());
        QVERIFY(history.Add(Stored(Won(1, TSide::Player))));
        QVERIFY(history.Add(Stored(GivenUp(2, TSide::Partner))));
        QVERIFY(history.Add(Stored(Abandoned(3))));
    }
    TDirect direct(data.File());
    // The inner query puts the rows in order of id before group_concat joins them, so the three
    // words come in the order in which the games were added.
    QCOMPARE(direct.Value(QStringLiteral("SELECT group_concat(outcome, ' ') FROM (SELECT outcome FROM game ORDER BY id)"))
                 .toString(),
             QStringLiteral("won given-up abandoned"));
}

void TestHistory::theHistoryThreadAnswersInTurn()
{
    TDataFolder data;
    // Held by pointer so that the thread can be ended in the middle of the test, before another
    // history opens the file.
    auto thread = std::make_unique<THistoryThread>(data.File());
    QThread* asking = QThread::currentThread();
    QList<int> answers;
    QList<QThread*> ranOn;
    // `i` is copied because the work runs later, when the loop variable has moved on. The result
    // is -i when Add fails, so a failure of the second game would show in the list of answers as
    // 1, -2, 3.
    for (int i = 1; i <= 3; ++i)
        thread->Ask(
            this,
            [i, &ranOn](THistory& history) {
                ranOn << QThread::currentThread();
                return history.Add(Stored(Won(i, TSide::Player))).has_value() ? i : -i;
            },
            [&answers, asking](int answer) {
                QCOMPARE(QThread::currentThread(), asking);
                answers << answer;
            });
    // One whose asker is gone before the answer comes.
    auto gone = std::make_unique<QObject>();
    // The asker is destroyed right after asking, so its answer has nobody to go to and must be
    // dropped. The work itself may still run.
    bool heard = false;
    thread->Ask(gone.get(), [](THistory& history) { return history.Tally().Count(); }, [&heard](qint64) { heard = true; });
    gone.reset();
    QVERIFY(thread->Settle(std::chrono::seconds(10)));
    QTRY_COMPARE(answers, QList<int>({1, 2, 3}));
    // `ranOn` is filled on the other thread and is read here after the work has settled. The first
    // and the last piece of work must have run on one and the same thread, and not on this one.
    QVERIFY(ranOn.size() == 3 && ranOn[0] != asking && ranOn[0] == ranOn[2]);
    // One more pass over the waiting events, so that an answer wrongly sent for the destroyed
    // asker would arrive before `heard` is checked.
    QCoreApplication::processEvents();
    QVERIFY(!heard);
    // A failure inside the work is told in the history's status, and the thread goes on.
    QString problem;
    // The exception must not leave the thread. The next question is asked at once and relies on
    // the order of work: it runs after the failed piece, and so finds that failure's text in the
    // status.
    thread->Ask(
        this, [](THistory&) -> int { throw std::runtime_error("the work failed"); }, [](int) {});
    thread->Ask(this, [](THistory& history) { return history.Status().Problem; },
                [&problem](const QString& said) { problem = said; });
    QTRY_COMPARE(problem, QStringLiteral("the work failed"));
    // Ends the thread and its use of the file first. The count of three then shows that the failed
    // work neither removed nor added a game.
    thread.reset();
    THistory history(data.File());
    QCOMPARE(Recent(history).size(), std::size_t(3));
}

void TestHistory::defaultPathFollowsTheDataFolder()
{
    QTemporaryDir home;
    // The variable belongs to the whole process, so it is put back before the first check; a
    // failed check returns from the function at once and would leave it changed for the tests that
    // follow. If it was not set before, it is put back empty, which the XDG rules treat as not
    // set.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString path = THistory::DefaultPath();
    qputenv("XDG_DATA_HOME", previous);
    QCOMPARE(path, home.path() + QStringLiteral("/Zeradeza/history.sqlite"));

    // The temporary home has no such folder yet, so opening has to make it as well as the file.
    THistory history(path);
    QVERIFY(history.Open());
    QVERIFY(QFileInfo(path).isFile());
}

void TestHistory::keepsOnlyGamesWorthKeeping()
{
    TDataFolder data;
    THistory history(data.File());
    QVERIFY(history.Open());
    // Two records, each lacking one condition: this one has a throw but no end, the next has an
    // end but no throw.
    TGameRecord inPlay(1, TSide::Player, FinishScores);
    inPlay.AddThrow(3);
    TGameRecord leftUnthrown(2, TSide::Player, FinishScores);
    leftUnthrown.Abandon();
    QVERIFY(!THistory::Keeps(inPlay));
    QVERIFY(!THistory::Keeps(leftUnthrown));
    QVERIFY(!history.Add(Stored(inPlay)));
    QVERIFY(!history.Add(Stored(leftUnthrown)));
    // Refusing a game is not a failure to write it. A refused game does not wait for a later
    // attempt and leaves no problem in the status, unlike one the disk had no room for.
    QCOMPARE(history.Unwritten(), std::size_t(0));
    QVERIFY(history.Status().Problem.isEmpty());

    // Adding opens a history not yet opened.
    THistory later(data.File());
    QVERIFY(later.Add(Stored(Abandoned(3))));
    // Read through the first object, which was opened before the second one wrote: it must notice
    // games another connection has added.
    QCOMPARE(Recent(history, 10).size(), std::size_t(1));
}

void TestHistory::summaries_data()
{
    // One letter a game of the computer at its best: W the Player wins, L the
    // Partner wins, g the Partner gives up, a abandoned; between every two of
    // them, a game of two people that the Player wins, which must not join
    // the computer's streaks.
    QTest::addColumn<QString>("games");
    QTest::addColumn<int>("playerWins");
    QTest::addColumn<int>("partnerWins");
    QTest::addColumn<int>("abandoned");
    QTest::addColumn<int>("streak");
    QTest::newRow("no win") << "LLaL" << 0 << 3 << 1 << 0;
    QTest::newRow("one win") << "LWL" << 1 << 2 << 0 << 1;
    QTest::newRow("longest in the middle") << "WWLWWWLWW" << 7 << 2 << 0 << 3;
    QTest::newRow("longest at the end") << "WLWWWW" << 5 << 1 << 0 << 4;
    // The Partner gives up in the second game, so W, g and W are three wins of the Player in a
    // row, and the L ends them.
    QTest::newRow("given up counts as a win") << "WgWLW" << 4 << 1 << 0 << 3;
    // Worked through: W and W make 2, the abandoned game is passed over, the next W makes 3, L
    // sets the run back to 0, the second abandoned game changes nothing and the last W makes 1.
    // The best run is 3, with 4 wins, 1 loss and 2 abandoned.
    QTest::newRow("abandoned does not break a streak") << "WWaWLaW" << 4 << 1 << 2 << 3;
    QTest::newRow("abandoned only") << "aa" << 0 << 0 << 2 << 0;
}

void TestHistory::summaries()
{
    QFETCH(QString, games);
    QFETCH(int, playerWins);
    QFETCH(int, partnerWins);
    QFETCH(int, abandoned);
    QFETCH(int, streak);
    TDataFolder data;
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Tally().Summaries().empty());
    int number = 0;
    // The chance lost is known for every other finished game.
    double lostSum = 0;
    int lostCount = 0;
    int people = 0;
    for (const QChar c : games) {
        ++number;
        std::optional<double> lost;
        // Abandoned games and even numbers get no figure, so the mean must be taken over the games
        // that have one and not over all finished ones. In "LLaL" only game 1 qualifies: game 3 is
        // odd but abandoned. The mean there is 0.01.
        if (c != QLatin1Char('a') && number % 2 == 1) {
            lost = 0.01 * number;
            lostSum += *lost;
            ++lostCount;
        }
        const TGameRecord record = c == QLatin1Char('W')   ? Won(number, TSide::Player)
                                   : c == QLatin1Char('L') ? Won(number, TSide::Partner)
                                   : c == QLatin1Char('g') ? GivenUp(number, TSide::Partner)
                                                           : Abandoned(number);
        QVERIFY(history.Add(Stored(record, TPlayMode::ComputerMaster, lost)));
        // Goes between the games and not after the last, so a row of n letters gets n - 1 games of
        // two people.
        if (number < games.size()) {
            QVERIFY(history.Add(Stored(Won(number, TSide::Player), TPlayMode::TwoPeople, 0.5)));
            ++people;
        }
    }
    const auto summaries = history.Tally().Summaries();
    QCOMPARE(summaries.size(), std::size_t(people > 0 ? 2 : 1));
    // The summaries come in the order of the modes, two people first and the master last, so
    // back() is the computer's and front(), used below, is the other.
    const TModeSummary& master = summaries.back();
    QCOMPARE(master.Mode, TPlayMode::ComputerMaster);
    QCOMPARE(master.Finished, playerWins + partnerWins);
    QCOMPARE(master.PlayerWins, playerWins);
    QCOMPARE(master.PartnerWins, partnerWins);
    QCOMPARE(master.Abandoned, abandoned);
    QCOMPARE(master.BestPlayerStreak, streak);
    QCOMPARE(master.MeanPlayerLost.has_value(), lostCount > 0);
    // A tolerance is needed since the history may add up the same numbers in another way, and
    // floating-point sums depend on the order.
    if (lostCount > 0)
        QVERIFY(std::abs(*master.MeanPlayerLost - lostSum / lostCount) < 1e-12);
    if (people > 0) {
        const TModeSummary& two = summaries.front();
        QCOMPARE(two.Mode, TPlayMode::TwoPeople);
        QCOMPARE(two.Finished, people);
        // All games of two people are won by the Player, so their run is unbroken however many of
        // the computer's games between them were lost.
        QCOMPARE(two.BestPlayerStreak, people);
        QCOMPARE(two.MeanPlayerLost, std::optional<double>(0.5));
    }
}

void TestHistory::clearForgetsEveryGame()
{
    TDataFolder data;
    THistory history(data.File());
    QVERIFY(history.Open());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(history.Add(Stored(Won(i, TSide::Partner))));
    // The object stays usable after clearing: the list and the figures are empty at once, and the
    // next game added is the only one.
    QVERIFY(history.Clear());
    QVERIFY(Recent(history, 10).empty());
    QVERIFY(history.Tally().Summaries().empty());
    QVERIFY(history.Add(Stored(Won(6, TSide::Partner))));
    QCOMPARE(Recent(history, 10).size(), std::size_t(1));
}

void TestHistory::upgradesVersion1KeepingEveryGame()
{
    // The file as the first release of the history wrote it: one computer,
    // the goal always 120, no review.
    TDataFolder data;
    // SQLite makes a missing file but not a missing folder, and here TDirect comes first, before
    // any history could make it.
    QDir().mkpath(data.Folder());
    // The second value is the old computer column: 0 for two people, 1 for the one computer there
    // was, which becomes the master. Both modes have an abandoned game and a win of the Partner,
    // and three of the Player's wins against the computer lie around an abandoned one.
    const std::vector<std::pair<TGameRecord, int>> old {
        {Played(1, 11), 1},           {GivenUp(2, TSide::Player), 1}, {Abandoned(3), 0},
        {Won(4, TSide::Partner), 0},  {Won(5, TSide::Player), 1},     {Won(6, TSide::Player), 1},
        {Abandoned(7), 1},            {Won(8, TSide::Player), 1}};
    {
        TDirect direct(data.File());
        QVERIFY(direct.Run(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, ended TEXT NOT NULL, "
                                          "computer INTEGER NOT NULL, number INTEGER NOT NULL, starter INTEGER NOT "
                                          "NULL, winner INTEGER, player_banked INTEGER NOT NULL, partner_banked "
                                          "INTEGER NOT NULL, moves TEXT NOT NULL)")));
        QVERIFY(direct.Run(QStringLiteral("PRAGMA user_version = 1")));
        // Ids begin at 40 and not at 1, so an upgrade that numbered the games afresh would be
        // noticed.
        int id = 40;
        for (const auto& [record, computer] : old) {
            const TPosition end = record.Final();
            const auto winner = record.Winner();
            // The day of June is the game's number, which works while the numbers have one digit.
            // Starter and winner are stored as 0 for the Player and 1 for the Partner, and an
            // abandoned game has NULL for its winner.
            QVERIFY(direct.Run(QStringLiteral("INSERT INTO games VALUES (%1, '2025-06-0%2T10:00:00Z', %3, %4, %5, %6, "
                                              "%7, %8, '%9')")
                                   .arg(id++)
                                   .arg(record.Number())
                                   .arg(computer)
                                   .arg(record.Number())
                                   .arg(record.Starter() == TSide::Player ? 0 : 1)
                                   .arg(winner ? QString::number(winner == TSide::Player ? 0 : 1)
                                               : QStringLiteral("NULL"))
                                   .arg(end.PlayerBanked)
                                   .arg(end.PartnerBanked)
                                   .arg(QString::fromStdString(record.ToText()))));
        }
    }

    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Status().SetAside.isEmpty());
    QVERIFY(history.TakeNotice().isEmpty());
    auto kept = Recent(history, 10);
    QCOMPARE(kept.size(), old.size());
    // Turned back to oldest first, so that index i means the same game in both lists.
    std::reverse(kept.begin(), kept.end());
    for (std::size_t i = 0; i < old.size(); ++i) {
        QCOMPARE(kept[i].Id, qint64(40 + i));
        QVERIFY(kept[i].Record == old[i].first);
        QCOMPARE(kept[i].Mode, old[i].second ? TPlayMode::ComputerMaster : TPlayMode::TwoPeople);
        QCOMPARE(kept[i].Ended, QDateTime(QDate(2025, 6, int(i) + 1), QTime(10, 0), Qt::UTC));
        // Version 1 had no column for these figures, so they must be missing after the upgrade and
        // not zero.
        QVERIFY(!kept[i].PlayerLost && !kept[i].PlayerLuck);
    }
    // The streak of the old games goes on with the new one.
    QVERIFY(history.Add(Stored(Won(9, TSide::Player))));
    // Against the computer, games 1, 2, 5, 6, 8 and the new 9 are finished, which makes 6, and
    // game 7 is abandoned. The wins 5, 6, 8 and 9 form a run of 4, since game 7 does not break it.
    // Between two people there are game 3, abandoned, and game 4, won by the Partner: one
    // finished, and no run.
    const auto summaries = history.Tally().Summaries();
    QCOMPARE(summaries.size(), std::size_t(2));
    const TModeSummary& master = summaries.back();
    QCOMPARE(master.Finished, 6);
    QCOMPARE(master.Abandoned, 1);
    QCOMPARE(master.PartnerWins, 1 + (old[0].first.Winner() == TSide::Partner ? 1 : 0));
    QCOMPARE(master.BestPlayerStreak, 4);
    QVERIFY(!master.MeanPlayerLost);
    QCOMPARE(summaries.front().Finished, 1);
    QCOMPARE(summaries.front().Abandoned, 1);
    QCOMPARE(summaries.front().BestPlayerStreak, 0);

    TDirect direct(data.File());
    QCOMPARE(direct.Value(QStringLiteral("PRAGMA user_version")).toInt(), HistorySchema::Version);
    // The old table must be gone and not merely left unused beside the new one.
    QVERIFY(!direct.Value(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'games'")).isValid());
}

void TestHistory::damagedFileIsPutAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // The generator has a fixed seed, so the garbage is the same in every run and a failure can be
    // repeated.
    QByteArray garbage(5000, '\0');
    std::mt19937 random(5);
    for (char& c : garbage)
        c = char(random());
    QTest::newRow("garbage") << garbage;
    QTest::newRow("a line of text") << QByteArray("history\n");
    const QByteArray real = RealHistoryBytes();
    // Half of the file and every page from the third on are used below, so it has to be large
    // enough for that to be real damage.
    QVERIFY(real.size() > 64 * 1024);
    QTest::newRow("a truncated history") << real.left(real.size() / 2);
    // The loop starts at 8192, the third page of 4096 bytes, and changes one byte in each page
    // from there. The first page, with the header, stays whole, so the file still presents itself
    // as a database and the damage has to be found further in. XOR with a value other than zero
    // always changes the byte.
    QByteArray scrambled = real;
    for (qsizetype i = 8192; i < scrambled.size(); i += 4096)
        scrambled[i + 100] = char(scrambled[i + 100] ^ 0x5a);
    QTest::newRow("a history with damaged pages") << scrambled;
    QTest::newRow("another program's database") << DatabaseBytes([](TDirect& d) {
        d.Run(QStringLiteral("CREATE TABLE photos (path TEXT, taken INTEGER)"));
        d.Run(QStringLiteral("INSERT INTO photos VALUES ('a.jpg', 1)"));
    });
    // The version number is right and the table has the right name, but its columns are others:
    // the number alone must not be enough to accept a file.
    QTest::newRow("ours in name only") << DatabaseBytes([](TDirect& d) {
        d.Run(QStringLiteral("CREATE TABLE game (id INTEGER PRIMARY KEY, moves TEXT, players TEXT)"));
        d.Run(QStringLiteral("PRAGMA user_version = %1").arg(HistorySchema::Version));
    });
    QTest::newRow("version 2 without the games") << DatabaseBytes([](TDirect& d) {
        d.Run(QStringLiteral("CREATE TABLE notes (text TEXT)"));
        d.Run(QStringLiteral("PRAGMA user_version = 2"));
    });
    QTest::newRow("version 1 without the games") << DatabaseBytes([](TDirect& d) {
        d.Run(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY)"));
        d.Run(QStringLiteral("PRAGMA user_version = 1"));
    });
    // Files that say they are ours and are not quite: each would fail every
    // new game, or worse.
    QTest::newRow("ours without a column") << OursChangedBy({QStringLiteral("ALTER TABLE practice DROP COLUMN goal")});
    // A superfluous part counts as much as a missing one. This row and those below with an added
    // index, table, trigger or view expect the whole layout to be compared, not merely that the
    // needed columns exist.
    QTest::newRow("ours with a column more")
        << OursChangedBy({QStringLiteral("ALTER TABLE game ADD COLUMN note TEXT")});
    QTest::newRow("ours with a column of another type")
        << OursChangedBy(GameTableWith(QStringLiteral("moves TEXT"), QStringLiteral("moves BLOB")));
    QTest::newRow("ours with a column renamed")
        << OursChangedBy({QStringLiteral("ALTER TABLE game RENAME COLUMN ended TO finished")});
    QTest::newRow("ours with an index more")
        << OursChangedBy({QStringLiteral("CREATE INDEX game_by_mode ON game (mode, id)")});
    QTest::newRow("ours without a table") << OursChangedBy({QStringLiteral("DROP TABLE practice_tally")});
    QTest::newRow("ours with a table more")
        << OursChangedBy({QStringLiteral("CREATE TABLE notes (text TEXT)")});
    // The tables and columns are all as they should be here, and yet every game added would be
    // deleted at once, along with those before it. Comparing columns alone would not find it.
    QTest::newRow("ours with a trigger that forgets every game") << OursChangedBy(
        {QStringLiteral("CREATE TRIGGER forget AFTER INSERT ON game BEGIN DELETE FROM game; END")});
    QTest::newRow("ours with a view") << OursChangedBy({QStringLiteral("CREATE VIEW won AS SELECT id FROM game")});
    // This is the version 1 table without its winner column. An older layout, too, is checked
    // before it is upgraded.
    QTest::newRow("version 1 with a column missing") << DatabaseBytes([](TDirect& d) {
        d.Run(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, ended TEXT NOT NULL, "
                             "computer INTEGER NOT NULL, number INTEGER NOT NULL, starter INTEGER NOT NULL, "
                             "player_banked INTEGER NOT NULL, partner_banked INTEGER NOT NULL, moves TEXT NOT NULL)"));
        d.Run(QStringLiteral("PRAGMA user_version = 1"));
    });
}

void TestHistory::damagedFileIsPutAside()
{
    QFETCH(QByteArray, content);
    TDataFolder data;
    // The content is put in place before the history is first opened, as a file found there at the
    // start of the program.
    QVERIFY(Write(data.File(), content));

    THistory history(data.File());
    QVERIFY2(history.Open(), qPrintable(history.Status().Problem));
    const THistoryStatus status = history.Status();
    QCOMPARE(status.State, THistoryStatus::TState::Ready);
    QVERIFY(status.Problem.isEmpty());
    // The new name is the old one with ".damaged-", eight digits of date and six of time. Opening
    // still succeeds, because the bad file has been moved out of the way and a new history begun
    // under the old name.
    QVERIFY2(QRegularExpression(QStringLiteral("^history\\.sqlite\\.damaged-\\d{8}-\\d{6}$"))
                 .match(QFileInfo(status.SetAside).fileName())
                 .hasMatch(),
             qPrintable(status.SetAside));
    QCOMPARE(QFileInfo(status.SetAside).absolutePath(), data.Folder());
    // Moved and not repaired: the file put aside must be the same byte for byte, so that whatever
    // is left in it can still be recovered.
    QVERIFY(Bytes(status.SetAside) == content);
    // The notice is handed out once. The second call gives nothing, so the person is not told
    // twice.
    const QString notice = history.TakeNotice();
    QVERIFY(notice.contains(QDir::toNativeSeparators(status.SetAside)));
    QVERIFY(history.TakeNotice().isEmpty());

    // A new history began where the old one was.
    QVERIFY(Recent(history, 10).empty());
    QVERIFY(history.Add(Stored(Played(1, 1))));
    QCOMPARE(Recent(history, 10).size(), std::size_t(1));
    // The new file must pass the same checks that the old one failed. Opening again puts nothing
    // aside, and a single damaged file remains in the folder.
    THistory again(data.File());
    QVERIFY(again.Open());
    QVERIFY(again.Status().SetAside.isEmpty());
    QCOMPARE(Entries(data.Folder()).filter(QStringLiteral("damaged")).size(), 1);
}

void TestHistory::journalFilesGoAlongWithTheDamagedFile()
{
    TDataFolder data;
    // Three repeats make it longer than the 100 bytes of an SQLite header, so the file is refused
    // for what it contains and not for being short.
    QVERIFY(Write(data.File(),
                  QByteArray("not a database at all, but long enough to have a header of a hundred bytes").repeated(3)));
    // SQLite finds these two files by name alone. Left behind, they would be taken for the
    // journals of the new history that gets the old name, and the damaged file would lose what
    // belonged to it.
    QVERIFY(Write(data.File() + QStringLiteral("-wal"), QByteArray("a journal of something")));
    QVERIFY(Write(data.File() + QStringLiteral("-shm"), QByteArray(32768, '\x01')));
    QString aside;
    {
        // The block closes the first history before its file is overwritten below, so the second
        // damage is done to a file nobody has open.
        THistory history(data.File());
        QVERIFY(history.Open());
        aside = history.Status().SetAside;
        QVERIFY(!aside.isEmpty());
        QCOMPARE(Bytes(aside + QStringLiteral("-wal")), QByteArray("a journal of something"));
        QCOMPARE(Bytes(aside + QStringLiteral("-shm")), QByteArray(32768, '\x01'));
        QVERIFY(history.Add(Stored(Played(1, 1))));
    }

    // Damaged again within the same second: the second one gets a name of its own.
    QVERIFY(Write(data.File(), QByteArray(4096, 'x')));
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(!history.Status().SetAside.isEmpty());
    // The two names must differ although the date and time in them may be equal. A rename onto an
    // existing file would replace it, and the first damaged file would be lost; its -wal is
    // compared again at the end for the same reason.
    QVERIFY(history.Status().SetAside != aside);
    QCOMPARE(Bytes(history.Status().SetAside), QByteArray(4096, 'x'));
    QCOMPARE(Bytes(aside + QStringLiteral("-wal")), QByteArray("a journal of something"));
}

void TestHistory::emptyFileBeginsAHistory()
{
    // SQLite takes an empty file for a new database; so does the history.
    TDataFolder data;
    // The file exists with no bytes in it. It is neither put aside nor mentioned in a notice, and
    // games are kept in it as in a new one.
    QVERIFY(Write(data.File(), QByteArray()));
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Status().SetAside.isEmpty());
    QVERIFY(history.TakeNotice().isEmpty());
    QVERIFY(history.Add(Stored(Played(1, 1))));
    QCOMPARE(Entries(data.Folder()).filter(QStringLiteral("damaged")).size(), 0);
}

void TestHistory::failedSetAsideLeavesTheFileAlone()
{
    // A name so long that the dated name beside it is longer than a folder
    // allows: the rename fails, even for root.
    TDataFolder data;
    // The name has 240 characters. ".damaged-" with the date and time adds 24 more, which makes
    // 264, over the 255 bytes that common file systems allow for one name, while the file itself
    // and its journals still fit.
    const QString path = data.Folder() + QLatin1Char('/') + QString(240, QLatin1Char('h'));
    const QByteArray content(3000, '\x7f');
    QVERIFY(Write(path, content));
    THistory history(path);
    // Qt's own complaint when it looks whether the dated name is free.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("File name too long")));
    // With the bad file impossible to move there is no place for a new history, and writing over
    // the old one is not allowed. So opening fails, the problem names the file, and nothing is
    // reported as put aside.
    QVERIFY(!history.Open());
    const THistoryStatus status = history.Status();
    QCOMPARE(status.State, THistoryStatus::TState::Unavailable);
    QVERIFY(status.Problem.contains(QDir::toNativeSeparators(path)));
    QVERIFY(status.SetAside.isEmpty());
    QVERIFY(history.TakeNotice().isEmpty());
    QCOMPARE(Bytes(path), content);
    // The folder still holds that one file: no half-made copy and no journal beside it.
    QCOMPARE(Entries(data.Folder()), QStringList({QString(240, QLatin1Char('h'))}));
    // After a failed opening every operation has to answer quietly, with nothing added, nothing
    // listed and nothing cleared, so that the game can go on without a history.
    QVERIFY(!history.Add(Stored(Played(1, 1))));
    QVERIFY(history.Tally().Summaries().empty());
    QVERIFY(Recent(history, 10).empty());
    QVERIFY(!history.Clear());
}

void TestHistory::unusablePlaceFailsSoftly_data()
{
    QTest::addColumn<QString>("layout");
    // A piece of the message shown to the person and not the whole of it, enough to tell the two
    // causes apart.
    QTest::addColumn<QString>("expected");
    QTest::newRow("the folder is a file") << "folder-is-file"
                                          << QStringLiteral("Не удалось создать папку");
    QTest::newRow("a folder where the file should be") << "file-is-folder"
                                                       << QStringLiteral("находится папка");
}

void TestHistory::unusablePlaceFailsSoftly()
{
    // Root writes anywhere, so the places are made unusable by their shape.
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    TDataFolder data;
    // Either the folder's name is taken by a file, or mkpath makes a folder with the very name the
    // database should have.
    if (layout == QLatin1String("folder-is-file"))
        QVERIFY(Write(data.Folder(), QByteArray("a file where the folder should be")));
    else
        QVERIFY(QDir().mkpath(data.File()));

    THistory history(data.File());
    QVERIFY(!history.Open());
    QCOMPARE(history.Status().State, THistoryStatus::TState::Unavailable);
    QVERIFY2(history.Status().Problem.contains(expected), qPrintable(history.Status().Problem));
    QVERIFY(!history.Add(Stored(Played(1, 1))));
    // The game was worth keeping and could not be written, so it is counted as waiting, in
    // contrast to one that Keeps refuses.
    QCOMPARE(history.Unwritten(), std::size_t(1));
    QVERIFY(history.Tally().Summaries().empty());
    // What stood in the way must still be there unchanged: the file with its text, or the folder
    // with nothing put in it.
    if (layout == QLatin1String("folder-is-file"))
        QCOMPARE(Bytes(data.Folder()), QByteArray("a file where the folder should be"));
    else
        QVERIFY(Entries(data.File()).isEmpty());
}

void TestHistory::fullDiskKeepsWhatWasWritten_data()
{
    // The child gets this word as its HOW argument, and the test picks its way of starting the
    // child by it, so the names here, in ChildFill and in the test must agree.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    // The kernel refuses to let a file grow: SQLite reports a failed write.
    QTest::newRow("file size limit") << "limit" << QStringLiteral("не удалось прочесть или записать");
    // A real full disk: a small memory file system of the child's own, in a
    // mount namespace it may make without being root.
    QTest::newRow("full file system") << "ballast" << QStringLiteral("не хватает места");
    // Full before the history was ever made: it is made once there is room.
    QTest::newRow("full before the first game") << "at-open" << QStringLiteral("не хватает места");
}

void TestHistory::fullDiskKeepsWhatWasWritten()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    TDataFolder data;
    QProcess* child = nullptr;
    // The file size limit is set by the child for itself, so it needs no file system of its own
    // and can be started directly.
    if (how == QLatin1String("limit")) {
        child = StartChild(this, {QStringLiteral("--fill"), data.File(), how});
    } else {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare to make a small file system with");
        child = new QProcess(this);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // For the shell, $1 is the temporary folder, $2 this program and $3 the word for HOW; the
        // "sh" before them is $0. The 2 MB memory file system covers the folder inside the child's
        // namespace only, so this process can't see the files and has to judge by the printed
        // lines. exec lets the child take the shell's place, so its exit code arrives here
        // unchanged.
        child->start(unshare, {QStringLiteral("--mount"), QStringLiteral("--map-root-user"), QStringLiteral("sh"),
                               QStringLiteral("-c"),
                               QStringLiteral("mount -t tmpfs -o size=2m tmpfs \"$1\" || exit 77; exec \"$2\" --fill "
                                              "\"$1/Zeradeza/history.sqlite\" \"$3\""),
                               QStringLiteral("sh"), data.Dir.path(), QCoreApplication::applicationFilePath(), how});
    }
    if (how == QLatin1String("at-open")) {
        QVERIFY(child->waitForFinished(60000));
        if (child->exitCode() == 77)
            QSKIP("this system lets no one make a file system of their own");
        QCOMPARE(child->exitCode(), 0);
        const QStringList lines = ReadLines(*child);
        // The three lines come from the at-open part of the child: the failed first game, the
        // later one, and the count read afresh.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith(QStringLiteral("first 0 retry 1 problem ")) && lines[0].contains(expected),
                 qPrintable(lines[0]));
        // With room again, the game that did not fit went in before the next.
        QCOMPARE(lines[1], QStringLiteral("later 1 unwritten 0"));
        QCOMPARE(lines[2], QStringLiteral("kept 2 whole"));
        return;
    }
    QVERIFY(child->waitForFinished(60000));
    // A process ended by a signal would count as a crash, so this also catches the file size limit
    // killing the child instead of failing the write.
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    if (child->exitCode() == 77)
        QSKIP("this system lets no one make a file system of their own");
    QCOMPARE(child->exitCode(), 0);
    const QStringList lines = ReadLines(*child);
    // The lines are, in order: written, unwritten, problem, later and kept. The indexes below rely
    // on that order in ChildFill.
    QCOMPARE(lines.size(), 5);
    const int written = lines[0].section(QLatin1Char(' '), 1).toInt();
    // Some games must have gone in before the room ran out; otherwise the check that the earlier
    // ones survive would have nothing to look at.
    QVERIFY2(written > 5, qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("unwritten 1"));
    QVERIFY2(lines[2].contains(expected), qPrintable(lines[2]));
    // With room again, the game that did not fit went in before the next.
    QCOMPARE(lines[3], QStringLiteral("later 1 unwritten 0"));
    // Two more than were written before the failure: the game that waited and the one added after
    // it.
    QCOMPARE(lines[4], QStringLiteral("kept %1 whole").arg(written + 2));
}

void TestHistory::readOnlyPlaceIsShownAndKeepsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a read-only mount") << "mount";
    QTest::newRow("a read-only mount, held open by another copy, its journal beside it") << "mount held open";
    // As the person would do it: no one but root writes there then.
    QTest::newRow("a folder its owner made read-only") << "folder";
    QTest::newRow("a file its owner made read-only") << "file";
}

// A history where it can only be read is shown, keeps nothing, and is left
// exactly as it was: no permission given back, no journal made beside it.
void TestHistory::readOnlyPlaceIsShownAndKeepsNothing()
{
    QFETCH(QString, how);
    TDataFolder data;
    // Held by pointer, because one row needs the writer closed before the child starts and another
    // needs it open until the end.
    auto writer = std::make_unique<THistory>(data.File());
    QVERIFY(writer->Open());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(writer->Add(Stored(Won(i, TSide::Player))));
    // Closing the last connection folds the log into the main file and removes it. In the other
    // row the -wal file stays, and the games may be in it alone, so the reader has to use a log
    // that it can't write to.
    if (how != QLatin1String("mount held open"))
        writer.reset();
    else
        QVERIFY(QFile::exists(data.File() + QStringLiteral("-wal")));

    const QString path = QDir::toNativeSeparators(data.File());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Covers both rows that begin with "mount"; they differ only in whether the writer is still
    // open.
    if (how.startsWith(QLatin1String("mount"))) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare to mount a folder read-only with");
        // The folder is mounted onto itself, and that mount is then made read-only. This happens
        // in the child's own namespace, so the folder stays writable for this process and can be
        // removed afterwards. 77 says that the mount was not allowed, which skips the test.
        child.start(unshare, {QStringLiteral("--mount"), QStringLiteral("--map-root-user"), QStringLiteral("sh"),
                              QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 77; "
                                             "exec \"$2\" --read \"$1/history.sqlite\""),
                              QStringLiteral("sh"), data.Folder(), QCoreApplication::applicationFilePath()});
    } else {
        const bool folder = how == QLatin1String("folder");
        // The folder becomes 0555, so that no file can be made or removed in it, or the file
        // becomes 0444 in a folder that stays writable. In the second case a journal could be made
        // beside the file, and must not be.
        QVERIFY(QFile::setPermissions(folder ? data.Folder() : data.File(),
                                      folder ? QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::ExeOther
                                             : QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ReadOther));
        QStringList command {QCoreApplication::applicationFilePath(), QStringLiteral("--read"), data.File()};
        // Root writes anywhere: the child is the folder's ordinary owner instead.
        if (::geteuid() == 0) {
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("no setpriv to run as an ordinary user with");
            // All three get the new owner, including the temporary folder above, which is open to
            // its owner alone and which the child must pass through. As the owner of the file the
            // child could also give itself back the right to write; the comparison of the bits
            // afterwards shows that it did not.
            for (const QString& entry : QStringList {data.Dir.path(), data.Folder(), data.File()})
                QCOMPARE(::chown(QFile::encodeName(entry).constData(), 65534, 65534), 0);
            command = QStringList {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), QStringLiteral("--")}
                + command;
        }
        child.start(command.takeFirst(), command);
    }
    const QStringList before = Listing(data.Folder());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    if (child.exitCode() == 77)
        QSKIP("this system lets no one mount a folder of their own");
    QCOMPARE(child.exitCode(), 0);
    // The history opens and shows its three games, newest first, while adding and clearing are
    // refused. The refused game is counted as unwritten, and the problem names the file by its
    // native path.
    QCOMPARE(ReadLines(child),
             (QStringList{QStringLiteral("opened 1 ready 1 read-only 1"), QStringLiteral("games 3 2 1"),
                          QStringLiteral("finished 3"),
                          QStringLiteral("added 0 unwritten 1 problem Файл истории игр «%1» нельзя изменить.").arg(path),
                          QStringLiteral("cleared 0 same 1")}));
    QCOMPARE(Listing(data.Folder()), before);
}

void TestHistory::gamesAreReadFromAnyPlace()
{
    TDataFolder data;
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Games(0, 10).empty());
    // Every fourth game is abandoned, to show that such games take up places in the list like any
    // other.
    for (int i = 1; i <= 25; ++i)
        QVERIFY(history.Add(Stored(i % 4 ? Won(i, TSide::Player) : Abandoned(i))));
    // Game 7's record cannot be read: it is counted as such, and has no place.
    QVERIFY(TDirect(data.File()).Run(QStringLiteral("UPDATE game SET moves = 'nonsense' WHERE number = 7")));
    // Opened after the change to the row, so its count is made from the file as it now stands: 25
    // rows, 24 of them readable.
    THistory again(data.File());
    QCOMPARE(again.Tally().Count(), 24);
    QCOMPARE(again.Tally().UnreadableRows(), 1);
    const auto numbers = [&again](qint64 first, int count) {
        QList<int> list;
        for (const TStoredGame& game : again.Games(first, count))
            list << game.Record.Number();
        return list;
    };
    QCOMPARE(numbers(0, 3), QList<int>({1, 2, 3}));
    // Places count from 0 and run over the readable games alone. Games 1 to 6 have the places 0 to
    // 5, and game 8 has 6 since game 7 has none, so three games from place 5 on are 6, 8 and 9.
    // From there on a game's place is its number less 2.
    QCOMPARE(numbers(5, 3), QList<int>({6, 8, 9}));
    QCOMPARE(numbers(22, 10), QList<int>({24, 25}));
    // A place past the end and one before the beginning both give an empty list. Neither is moved
    // to the nearest valid place.
    QVERIFY(numbers(24, 10).isEmpty());
    QVERIFY(numbers(-1, 10).isEmpty());
    // Games added later come after, and no place moves.
    QVERIFY(again.Add(Stored(Won(26, TSide::Player))));
    QCOMPARE(again.Tally().Count(), 25);
    QCOMPARE(numbers(23, 10), QList<int>({25, 26}));
    // Reading must leave the generation alone, so that it can serve as a sign that the games
    // themselves have changed.
    const qint64 generation = again.Generation();
    QCOMPARE(numbers(5, 1), QList<int>({6}));
    QCOMPARE(again.Generation(), generation);
}

void TestHistory::absurdValuesAreUnreadable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("readable");
    QTest::newRow("as written") << QString() << true;
    // The figure is a sum over the moves of a game, so a value above 1 is possible and must be
    // accepted; it is too large only when it exceeds one whole chance for each move, as 500 does
    // for this short game.
    QTest::newRow("chance lost over many moves") << QStringLiteral("player_lost = 1.75") << true;
    QTest::newRow("luck below nothing") << QStringLiteral("partner_luck = -1.25") << true;
    // SQLite reads 1e999 as infinity, which no comparison with a finite limit would let through
    // and which would spoil every mean it entered.
    QTest::newRow("chance lost infinite") << QStringLiteral("player_lost = 1e999") << false;
    QTest::newRow("chance lost as large as a number goes") << QStringLiteral("player_lost = 1e308") << false;
    QTest::newRow("chance lost below nothing") << QStringLiteral("player_lost = -1.75") << false;
    QTest::newRow("chance lost beyond a whole chance a move") << QStringLiteral("player_lost = 500") << false;
    QTest::newRow("luck beyond a whole chance a move") << QStringLiteral("player_luck = 500") << false;
    // SQLite keeps text in a numeric column when it can't be turned into a number, so the table
    // accepts this value and the reader has to refuse it. The same goes for the number below.
    QTest::newRow("a figure that is text") << QStringLiteral("partner_lost = 'много'") << false;
    QTest::newRow("an abandoned game with a winner") << QStringLiteral("outcome = 'abandoned'") << false;
    // Won gives these games to the Player, stored as 0. The moves decide: a stored winner or score
    // that differs from what they lead to makes the row unreadable.
    QTest::newRow("a winner the moves do not make") << QStringLiteral("winner = 1") << false;
    QTest::newRow("a score the moves do not make") << QStringLiteral("player_banked = 7") << false;
    QTest::newRow("a goal no game is played to") << QStringLiteral("goal = 7") << false;
    QTest::newRow("a number that is text") << QStringLiteral("number = 'второй'") << false;
    QTest::newRow("an end that is no time") << QStringLiteral("ended = 'вчера'") << false;
    QTest::newRow("a record that cannot be read") << QStringLiteral("moves = '66x'") << false;
}

// One rule for every figure: a game either is read, and counts everywhere,
// or is not, and counts nowhere but as unreadable.
void TestHistory::absurdValuesAreUnreadable()
{
    QFETCH(QString, change);
    QFETCH(bool, readable);
    TDataFolder data;
    std::vector<qint64> ids;
    {
        THistory history(data.File());
        QVERIFY(history.Open());
        // Three wins in a row with losses of 0.01, 0.02 and 0.03. The middle one is changed, so it
        // has a readable neighbour on each side.
        for (int i = 1; i <= 3; ++i)
            ids.push_back(*history.Add(Stored(Won(i, TSide::Player), TPlayMode::ComputerMaster, 0.01 * i)));
    }
    if (!change.isEmpty())
        QVERIFY(TDirect(data.File()).Run(QStringLiteral("UPDATE game SET %1 WHERE number = 2").arg(change)));

    THistory history(data.File());
    QCOMPARE(ById(history, ids[1]).has_value(), readable);
    QCOMPARE(Recent(history, 10).size(), std::size_t(readable ? 3 : 2));
    QCOMPARE(history.Tally().UnreadableRows(), readable ? 0 : 1);
    const auto summaries = history.Tally().Summaries();
    QCOMPARE(summaries.size(), std::size_t(1));
    QCOMPARE(summaries[0].Finished, readable ? 3 : 2);
    QCOMPARE(summaries[0].PlayerWins, readable ? 3 : 2);
    // An unreadable game does not break a run but is passed over: games 1 and 3 then stand next to
    // each other and make 2.
    QCOMPARE(summaries[0].BestPlayerStreak, readable ? 3 : 2);
    // For "player_lost = 1.75" the number is taken from the text after the equals sign, and the
    // mean becomes (0.01 + 1.75 + 0.03) / 3. The other readable rows leave the figure at 0.02, and
    // for unreadable ones this value is not used.
    const double lost = change.startsWith(QStringLiteral("player_lost")) && readable
                            ? change.section(QLatin1Char('='), 1).toDouble()
                            : 0.02;
    QCOMPARE(*summaries[0].MeanPlayerLost, readable ? (0.01 + lost + 0.03) / 3 : (0.01 + 0.03) / 2);
    // Oldest first, and without the unreadable game, so the list agrees with the mean above.
    const std::vector<double> losses = readable ? std::vector<double> {0.01, lost, 0.03} : std::vector<double> {0.01, 0.03};
    QCOMPARE(history.Tally().RecentLosses(), losses);
}

void TestHistory::twoHistoriesOnOneFile()
{
    TDataFolder data;
    THistory first(data.File());
    THistory second(data.File());
    QVERIFY(first.Open());
    QVERIFY(second.Open());
    // The two objects write in turns, so neither may hold the file locked between its games, and
    // each has to cope with rows it did not add itself.
    for (int i = 1; i <= 50; ++i) {
        QVERIFY(first.Add(Stored(Won(i, TSide::Player), TPlayMode::TwoPeople)));
        QVERIFY(second.Add(Stored(Won(i, TSide::Partner), TPlayMode::ComputerAmateur)));
    }
    // Both must give the same figures. An object that counted only its own games would be missing
    // one of the two modes.
    for (THistory* history : {&first, &second}) {
        const auto summaries = history->Tally().Summaries();
        QCOMPARE(summaries.size(), std::size_t(2));
        QCOMPARE(summaries[0].PlayerWins, 50);
        QCOMPARE(summaries[0].BestPlayerStreak, 50);
        QCOMPARE(summaries[1].PartnerWins, 50);
    }
}

void TestHistory::twoProcessesKeepAllTheirGames()
{
    // Two copies of the game begin on the same new file at once, each adding
    // its games as fast as it can; the race to make the file is the one that
    // goes wrong, so it is run several times.
    constexpr int Count = 60;
    for (int round = 0; round < 6; ++round) {
        TDataFolder data;
        std::vector<QProcess*> children;
        // Both are started before either is waited for, so that they really run at the same time.
        // The mode is what tells their games apart later, as both number theirs from 1.
        for (const TPlayMode mode : {TPlayMode::TwoPeople, TPlayMode::ComputerMaster})
            children.push_back(StartChild(this, {QStringLiteral("--add"), data.File(), QString::number(Count),
                                                 QString::number(int(mode))}));
        for (QProcess* child : children) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitCode(), 0);
            const QStringList lines = ReadLines(*child);
            // Exactly one line of digits per game. A line beginning with "problem" or "failed"
            // would spoil one of the two counts.
            QCOMPARE(lines.size(), Count);
            QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\d+$"))).size(), Count);
            delete child;
        }
        // While one process is still making the tables, the other may find the file half finished.
        // It must wait for it and not put it aside as damaged.
        QCOMPARE(Entries(data.Folder()).filter(QStringLiteral("damaged")), QStringList());
        THistory history(data.File());
        QVERIFY(history.Open());
        const auto games = Recent(history, 1000);
        QCOMPARE(int(games.size()), 2 * Count);
        for (const TPlayMode mode : {TPlayMode::TwoPeople, TPlayMode::ComputerMaster}) {
            QList<int> numbers;
            // The list is newest first, so putting each number in front gives the order of
            // writing, which must be 1 to 60 for each process, without gaps or repeats.
            for (const TStoredGame& game : games)
                if (game.Mode == mode)
                    numbers.prepend(game.Record.Number());
            QCOMPARE(numbers.size(), Count);
            for (int i = 0; i < Count; ++i)
                QCOMPARE(numbers[i], i + 1);
        }
    }
}

void TestHistory::killedWriterLosesNoFinishedGame()
{
    TDataFolder data;
    // Far more games than can be written before the kill, so the child is still at work when it
    // comes.
    QProcess* child = StartChild(this, {QStringLiteral("--add"), data.File(), QStringLiteral("1000000"),
                                        QString::number(int(TPlayMode::ComputerNovice))});
    QStringList ids;
    QElapsedTimer waited;
    waited.start();
    // Ends after 200 reported games, or after a minute if the child is stuck; the check on the
    // number of ids below then fails instead of the test hanging.
    while (ids.size() < 200 && waited.elapsed() < 60000) {
        child->waitForReadyRead(1000);
        ids << ReadLines(*child);
    }
    // kill sends SIGKILL, which can't be caught, so nothing is closed or tidied up. The log is
    // left as it is, and the next opening has to recover the games from it.
    child->kill();
    QVERIFY(child->waitForFinished(10000));
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    // Lines the child had flushed before its death may still be in the pipe. They are promises
    // too, and the last of them is needed for the final check.
    ids << ReadLines(*child);
    QVERIFY(ids.size() >= 200);

    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Status().SetAside.isEmpty());
    std::map<qint64, TStoredGame> kept;
    // Arranged by id, since each reported id is looked up below.
    for (TStoredGame& game : Recent(history))
        kept.emplace(game.Id, std::move(game));
    for (const QString& id : ids) {
        const auto game = kept.find(id.toLongLong());
        QVERIFY2(game != kept.end(), qPrintable(id));
        // The file must hold the whole game and not just its row: the record is built again from
        // its number and compared.
        const TGameRecord& record = game->second.Record;
        QVERIFY(record == Played(record.Number(), std::uint32_t(record.Number())));
    }
    // At most the game being written when the kill came is there unreported.
    const auto newest = Recent(history, 1);
    // A game can be written before its id is printed, and the kill may fall between the two. If
    // the last id reported is 212, the newest game may be 212 or 213, but no later one.
    QVERIFY(newest.front().Id - ids.last().toLongLong() <= 1);
}

void TestHistory::recordsThatCannotBeRead_data()
{
    // The moves, the outcome and the winner another program stored, every
    // constraint of the table still met.
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<bool>("readable");
    // Passes and a final giving up, MaxTextLength characters in all: the longest record that may
    // be kept. The row with one more character is made from it by putting another pass in front.
    const QString longest = QStringLiteral("p").repeated(int(TGameRecord::MaxTextLength) - 1) + QLatin1Char('g');
    // The numbers between @ and the semicolon arrange a position from which the moves start. A
    // stored position has to be checked like any move, or figures like 65535 would enter the game
    // without having been thrown.
    QTest::newRow("a turn far past the goal") << "@0,0,65535,0;g" << "given-up" << "1" << false;
    QTest::newRow("both banked and the turn near the goal") << "@119,119,119,0;p" << "abandoned" << "NULL" << false;
    QTest::newRow("banked past the goal") << "@200,0,0,0;3" << "won" << "0" << false;
    QTest::newRow("one character longer than any kept") << QLatin1Char('p') + longest << "given-up" << "1" << false;
    // Every turn wiped by a 1: as long as the rules allow, and longer than any kept.
    QTest::newRow("a million moves") << QStringLiteral("31").repeated(500000) + QLatin1Char('g') << "given-up" << "1"
                                     << false;
    // Exactly at the limit and therefore readable, the counterpart of the row that is one
    // character longer.
    QTest::newRow("the longest kept") << longest << "given-up" << "1" << true;
    // With 119 banked, a 6 takes the Player past the goal of 120, so "won" with winner 0 is what
    // the moves really lead to.
    QTest::newRow("a position arranged inside the goal") << "@119,119,0,0;6" << "won" << "0" << true;
}

// A kept game whose record the rules refuse is not read: not listed, not
// found by its id, and the games around it are.
void TestHistory::recordsThatCannotBeRead()
{
    QFETCH(QString, moves);
    QFETCH(QString, outcome);
    QFETCH(QString, winner);
    QFETCH(bool, readable);
    TDataFolder data;
    qint64 id = 0;
    {
        THistory history(data.File());
        QVERIFY(history.Open());
        // Games 1 and 3 stay untouched on both sides of the changed one, to show that a refused
        // row does not hide its neighbours.
        QVERIFY(history.Add(Stored(Won(1, TSide::Player))));
        id = *history.Add(Stored(GivenUp(2, TSide::Player)));
        QVERIFY(history.Add(Stored(Won(3, TSide::Partner))));
    }
    {
        TDirect direct(data.File());
        // The scores as the moves leave them, so that only the moves can refuse the row.
        QVERIFY(direct.Run(QStringLiteral("UPDATE game SET moves = '%1', outcome = '%2', winner = %3 WHERE id = %4")
                               .arg(moves, outcome, winner)
                               .arg(id)));
        // FromText gives nothing for moves that the rules refuse, and then there are no scores to
        // correct. Where it does give a record, the stored scores are made to fit, since otherwise
        // a readable row would be refused for its old scores.
        if (const auto record = TGameRecord::FromText(2, TSide::Player, FinishScores,
                                                      outcome == QLatin1String("won") ? TOutcome::Won
                                                      : outcome == QLatin1String("given-up") ? TOutcome::GivenUp
                                                                                            : TOutcome::Abandoned,
                                                      moves.toStdString()))
            QVERIFY(direct.Run(QStringLiteral("UPDATE game SET player_banked = %1, partner_banked = %2 WHERE id = %3")
                                   .arg(record->Final().PlayerBanked)
                                   .arg(record->Final().PartnerBanked)
                                   .arg(id)));
    }
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Status().SetAside.isEmpty());
    QList<int> listed;
    for (const TStoredGame& game : Recent(history, 10))
        listed << game.Record.Number();
    QCOMPARE(listed, readable ? QList<int>({3, 2, 1}) : QList<int>({3, 1}));
    const auto byId = ById(history, id);
    QCOMPARE(byId.has_value(), readable);
    // The text must survive being read and written again without a change, also for the longest
    // record and for an arranged position.
    if (readable)
        QCOMPARE(QString::fromStdString(byId->Record.ToText()), moves);
}

// Every game kept reads back: one longer than a record may be is not kept.
void TestHistory::noLongerGameIsKeptThanIsRead()
{
    TDataFolder data;
    THistory history(data.File());
    QVERIFY(history.Open());
    // Each pass adds one character. If the limit were 10, the loop would stop at 9; giving up
    // makes the first record exactly 10 long, while the second gets one pass more and ends at 11.
    // The two thus lie on either side of the limit.
    TGameRecord longest(1, TSide::Player, FinishScores);
    while (longest.ToText().size() + 1 < TGameRecord::MaxTextLength)
        longest.AddPass();
    TGameRecord longer = longest;
    longest.AddGiveUp(TSide::Player);
    longer.AddPass();
    longer.AddGiveUp(TSide::Player);
    QVERIFY(THistory::Keeps(longest));
    QVERIFY(!THistory::Keeps(longer));
    QVERIFY(!history.Add(Stored(longer)));
    // A record that is too long is refused from the start. It must not wait as unwritten, for no
    // later attempt could succeed.
    QCOMPARE(history.Unwritten(), std::size_t(0));
    const auto id = history.Add(Stored(longest));
    QVERIFY(id);
    QVERIFY(ById(history, *id)->Record == longest);
}

void TestHistory::filesArePrivate_data()
{
    // The mask takes permission bits away from new files. 0 takes none, so there the history alone
    // has to keep others out; 077 takes away all bits of group and others. The result must be the
    // same in each case.
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("umask 022") << 022 << false;
    QTest::newRow("umask 000") << 0 << false;
    QTest::newRow("umask 077") << 077 << false;
    QTest::newRow("an earlier run's files open to all, umask 000") << 0 << true;
}

// No other user of the machine reads the games: the folders the history
// makes are its owner's alone, and so are the database and its journals.
void TestHistory::filesArePrivate()
{
    QFETCH(int, mask);
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    const QString share = dir.filePath(QStringLiteral("share"));
    const QString folder = share + QStringLiteral("/Zeradeza");
    const QString file = folder + QStringLiteral("/history.sqlite");
    // The mask belongs to the whole process. The guard puts it back on every way out, including
    // the early return of a failed check.
    const mode_t before = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([before] { ::umask(before); });
    if (earlier) {
        {
            THistory history(file);
            QVERIFY(history.Open());
            QVERIFY(history.Add(Stored(Played(1, 1))));
        }
        // Qt's permission flags use one hexadecimal digit each for owner, current user, group and
        // others, so 0x7755 is 0755 to the kernel, and 0x6644 below is 0644.
        for (const QString& made : {share, folder})
            QVERIFY(QFile::setPermissions(made, QFileDevice::Permissions(0x7755)));
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions(0x6644)));
        // A journal left by a crash, empty: SQLite leaves it be.
        QVERIFY(Write(file + QStringLiteral("-journal"), QByteArray()));
        QVERIFY(QFile::setPermissions(file + QStringLiteral("-journal"), QFileDevice::Permissions(0x6644)));
        // Makes sure that the files really are open to others now; otherwise the checks below
        // could pass without the history having closed anything.
        QCOMPARE(Mode(file), 0644);
    }

    THistory history(file);
    QVERIFY(history.Open());
    QVERIFY(history.Add(Stored(Played(2, 2))));
    QCOMPARE(Mode(folder), 0700);
    // A folder that was there before is the person's to set.
    QCOMPARE(Mode(share), earlier ? 0755 : 0700);
    // While the history is open, SQLite's journal files are there too.
    for (const char* suffix : {"", "-wal", "-shm"})
        QCOMPARE(Mode(file + QLatin1String(suffix)), 0600);
    // SQLite may have removed the empty journal in the meantime, so its bits are checked only if
    // it is still there.
    if (earlier && QFileInfo::exists(file + QStringLiteral("-journal")))
        QCOMPARE(Mode(file + QStringLiteral("-journal")), 0600);
    QCOMPARE(Recent(history, 10).size(), std::size_t(earlier ? 2 : 1));
}

void TestHistory::onlyARegularFileIsOpened_data()
{
    // What is added to the name of the database: nothing for the file itself, or the ending of one
    // of the files SQLite keeps beside it.
    QTest::addColumn<QString>("where");
    QTest::newRow("a FIFO for the file") << "";
    QTest::newRow("a FIFO for its journal") << "-journal";
    QTest::newRow("a FIFO for its log") << "-wal";
    QTest::newRow("a FIFO for its shared memory") << "-shm";
}

// Opening a FIFO waits for a writer for ever: none is ever opened, and the
// history says what is in its place.
void TestHistory::onlyARegularFileIsOpened()
{
    QFETCH(QString, where);
    TDataFolder data;
    // For the journal rows a real history with one game is made first and closed again, so that
    // the FIFO is the only thing wrong. For the file itself the name has to stay free.
    if (!where.isEmpty()) {
        THistory history(data.File());
        QVERIFY(history.Add(Stored(Won(1, TSide::Player))));
    }
    QVERIFY(QDir().mkpath(data.Folder()));
    // mkfifo fails if the name is taken, so the 0 also shows that the closed history left no file
    // of that name behind.
    QCOMPARE(::mkfifo(QFile::encodeName(data.File() + where).constData(), 0600), 0);
    THistory history(data.File());
    // Opening runs on a thread of its own, so that if it blocks the test can stop waiting after
    // ten seconds and say so.
    std::unique_ptr<QThread> opening(QThread::create([&history] { history.Open(); }));
    opening->start();
    if (!opening->wait(10000)) {
        // Let it go before failing: a writer ends the wait.
        QFile writer(data.File() + where);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.close();
        // The thread must have ended before its object is destroyed, for destroying a running
        // QThread ends the program.
        opening->wait();
        QFAIL("opening waited on the FIFO");
    }
    QCOMPARE(history.Status().State, THistoryStatus::TState::Unavailable);
    // Nothing will change by itself here, so the history must not announce that it will try again,
    // as it does when the disk is full.
    QVERIFY(!history.Status().Retry);
    QCOMPARE(history.Status().Problem, QStringLiteral("На месте файла истории игр «%1» находится не файл.")
                                           .arg(QDir::toNativeSeparators(data.File())));
    QVERIFY(!history.Add(Stored(Won(2, TSide::Player))));
    // The FIFO is still in its place: neither removed nor replaced by a file.
    QVERIFY(QFileInfo(data.File() + where).exists() && !QFileInfo(data.File() + where).isFile());
}

void TestHistory::aNewerVersionsFileIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("one version on") << DatabaseBytes([](TDirect& d) {
        d.Run(QStringLiteral("CREATE TABLE game (id INTEGER PRIMARY KEY, moves TEXT, players TEXT)"));
        // One more than the current version, calculated so that the row stays right when
        // HistorySchema::Version goes up. The table does not fit today's layout, and that must not
        // make the file count as damaged.
        d.Run(QStringLiteral("PRAGMA user_version = %1").arg(HistorySchema::Version + 1));
    });
    QTest::newRow("far on, no tables yet") << DatabaseBytes([](TDirect& d) {
        // There are no tables here at all, so the version number by itself has to be enough to
        // leave the file alone.
        d.Run(QStringLiteral("PRAGMA user_version = 1000"));
    });
}

// A later version of the game wrote the file: it is that version's, and
// stays exactly as it is, where it is, for that version to go on with.
void TestHistory::aNewerVersionsFileIsLeftAlone()
{
    QFETCH(QByteArray, content);
    TDataFolder data;
    QVERIFY(Write(data.File(), content));
    // Readable by others on purpose. A history that closed its files to others before looking at
    // the version would change these bits, and the comparison of the listings would show it.
    QVERIFY(QFile::setPermissions(data.File(), QFileDevice::Permissions(0x6644)));
    const QStringList before = Listing(data.Folder());
    THistory history(data.File());
    QVERIFY(!history.Open());
    QCOMPARE(history.Status().State, THistoryStatus::TState::Unavailable);
    QVERIFY(!history.Status().Retry);
    QCOMPARE(history.Status().Problem,
             QStringLiteral("Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не "
                            "сохраняются.")
                 .arg(QDir::toNativeSeparators(data.File())));
    // Not put aside either: renaming the file would hide it from the newer version it belongs to.
    QVERIFY(history.Status().SetAside.isEmpty());
    QVERIFY(!history.Add(Stored(Won(1, TSide::Player))));
    QCOMPARE(history.Tally().Count(), 0);
    QCOMPARE(Bytes(data.File()), content);
    // The folder is ours to close to others; the file in it is left as it was.
    QCOMPARE(Listing(data.Folder()).mid(1), before.mid(1));
}

// A version 1 file whose games today's table would refuse (a winner or a
// starter that is neither side) is upgraded with every game that can be
// read; the rest are counted, and the file as it was is kept beside it.
void TestHistory::anUpgradeKeepsEveryGameItCanRead()
{
    TDataFolder data;
    QDir().mkpath(data.Folder());
    {
        TDirect direct(data.File());
        QVERIFY(direct.Run(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, ended TEXT NOT NULL, "
                                          "computer INTEGER NOT NULL, number INTEGER NOT NULL, starter INTEGER NOT "
                                          "NULL, winner INTEGER, player_banked INTEGER NOT NULL, partner_banked "
                                          "INTEGER NOT NULL, moves TEXT NOT NULL)")));
        QVERIFY(direct.Run(QStringLiteral("PRAGMA user_version = 1")));
        // The second value goes into the winner column as it stands: 9 is neither side, and NULL
        // belongs to the abandoned game. Games 1 and 3 are sound.
        const std::vector<std::pair<TGameRecord, QString>> old {{Won(1, TSide::Player), "0"},
                                                                {Won(2, TSide::Partner), "9"},
                                                                {Won(3, TSide::Player), "0"},
                                                                {Abandoned(4), "NULL"}};
        int id = 0;
        for (const auto& [record, winner] : old) {
            ++id;
            // Game 4 gets the starter 5, which is neither side. Game 2 already has its wrong
            // winner, so two of the four rows can't be read, each for another reason.
            QVERIFY(direct.Run(QStringLiteral("INSERT INTO games VALUES (%1, '2025-06-01T10:00:00Z', 1, %1, %2, %3, "
                                              "%4, %5, '%6')")
                                   .arg(id)
                                   .arg(id == 4 ? 5 : record.Starter() == TSide::Player ? 0 : 1)
                                   .arg(winner)
                                   .arg(record.Final().PlayerBanked)
                                   .arg(record.Final().PartnerBanked)
                                   .arg(QString::fromStdString(record.ToText()))));
        }
    }
    THistory history(data.File());
    QVERIFY(history.Open());
    QVERIFY(history.Status().SetAside.isEmpty());
    QList<int> numbers;
    for (const TStoredGame& game : Recent(history))
        numbers << game.Record.Number();
    QCOMPARE(numbers, QList<int>({3, 1}));
    // The notice has to give the number of games left out, here 2, and the path of the copy, so
    // that the person knows where they still are.
    const QString notice = history.TakeNotice();
    const QStringList copies = Entries(data.Folder()).filter(QStringLiteral("before-upgrade"));
    QCOMPARE(copies.size(), 1);
    const QString copy = data.Folder() + QLatin1Char('/') + copies.front();
    QVERIFY2(notice.contains(QStringLiteral(": 2.")) && notice.contains(QDir::toNativeSeparators(copy)),
             qPrintable(notice));
    QCOMPARE(Mode(copy), 0600);
    TDirect old(copy);
    // The copy is the file from before the upgrade: all four rows, the unreadable ones included,
    // and still version 1.
    QCOMPARE(old.Value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 4);
    QCOMPARE(old.Value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    // Games go on being kept.
    QVERIFY(history.Add(Stored(Won(5, TSide::Player))));
    // Games 1 and 3 and the new game 5 make a run of 3; the two left out stand neither as losses
    // nor as gaps.
    QCOMPARE(history.Tally().Summaries().front().BestPlayerStreak, 3);
}

// Earlier versions stored each game's run of wins; one that was as long as a
// number goes would make the next win's run overflow. The runs are counted
// from the games themselves now.
void TestHistory::storedRunsOfWinsCannotOverflow()
{
    TDataFolder data;
    QDir().mkpath(data.Folder());
    const TGameRecord won = Won(1, TSide::Player);
    {
        TDirect direct(data.File());
        MakeVersion3(direct);
        // The last value is 2^63 - 1, the largest integer SQLite can hold, in the column
        // player_streak. Adding 1 to it for the next win is what must not happen.
        QVERIFY(direct.Run(QStringLiteral("INSERT INTO game VALUES (1, '2026-01-01T10:00:00Z', 'master', 1, 0, 120, "
                                          "'won', 0, %1, %2, NULL, NULL, NULL, NULL, '%3', 9223372036854775807)")
                               .arg(won.Final().PlayerBanked)
                               .arg(won.Final().PartnerBanked)
                               .arg(QString::fromStdString(won.ToText()))));
        // A practice row in the old form, without a goal. The last check wants the upgrade to keep
        // it and to give it the goal FinishScores.
        QVERIFY(direct.Run(QStringLiteral("INSERT INTO practice VALUES (1, 30, 40, 12, 0.05, "
                                          "'2026-01-01T10:00:00Z', 0, 0)")));
    }
    THistory history(data.File());
    QVERIFY2(history.Open(), qPrintable(history.Status().Problem));
    QVERIFY(history.Status().SetAside.isEmpty());
    QVERIFY(history.Add(Stored(Won(2, TSide::Player))));
    THistory again(data.File());
    QCOMPARE(Recent(again).size(), std::size_t(2));
    // Counted from the two stored wins. The huge number from the old column has no influence on
    // it.
    QCOMPARE(again.Tally().Summaries().front().BestPlayerStreak, 2);
    TDirect direct(data.File());
    QCOMPARE(direct.Value(QStringLiteral("SELECT goal FROM practice WHERE place = 1")).toInt(), FinishScores);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without the program's name. A child mode is chosen only if both its word and the number of
    // arguments fit; anything else goes on to Qt Test, so its usual options and names of single
    // tests still work.
    const QStringList args = app.arguments().mid(1);
    // The mode's word is cut off before the call, so in the child functions argument 0 is the
    // path. They return from here, before any test object is made, and their result is the exit
    // code that the parent checks.
    if (args.size() == 4 && args[0] == QLatin1String("--add"))
        return ChildAdd(args.mid(1));
    if (args.size() == 3 && args[0] == QLatin1String("--fill"))
        return ChildFill(args.mid(1));
    if (args.size() == 2 && args[0] == QLatin1String("--read"))
        return ChildRead(args.mid(1));
    TestHistory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
