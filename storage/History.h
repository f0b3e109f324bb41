#pragma once

#include "GameRecord.h"
#include "PlayMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// One game as the history keeps it.
struct TStoredGame
{
    // Given by the history when the game is added; ignored by Add.
    qint64 Id = 0;
    QDateTime Ended;
    TPlayMode Mode = TPlayMode::TwoPeople;
    TGameRecord Record;
    // Each side's winning chance given away and luck by the exact review;
    // empty when the game was not reviewed.
    std::optional<double> PlayerLost;
    std::optional<double> PartnerLost;
    std::optional<double> PlayerLuck;
    std::optional<double> PartnerLuck;
};

// The figures of one mode over the whole history.
struct TModeSummary
{
    TPlayMode Mode = TPlayMode::TwoPeople;
    // Won by reaching the goal or given up.
    qint64 Finished = 0;
    qint64 PlayerWins = 0;
    qint64 PartnerWins = 0;
    qint64 Abandoned = 0;
    // The longest run of finished games in a row that the Player won.
    qint64 BestPlayerStreak = 0;
    // Over the finished games that were reviewed.
    std::optional<double> MeanPlayerLost;
};

struct THistoryStatus
{
    enum class TState { NotOpened, Ready, Unavailable };
    TState State = TState::NotOpened;
    // What went wrong last, in plain words for a person; empty when all went
    // well. Ready with a problem: the last write failed, and its game waits.
    QString Problem;
    // Where a damaged file was put aside when it was opened; empty otherwise.
    QString SetAside;
    // Ready, but on a place that cannot be written: shown, and no game kept.
    bool ReadOnly = false;
};

// A stretch of the list of games, newest first.
struct TGamePage
{
    std::vector<TStoredGame> Games;
    // The id the next page starts below: the last row read, whether or not
    // it could be read.
    qint64 Last = 0;
    // Rows read whose record could not be.
    int Unreadable = 0;
    // No older game is left.
    bool End = true;
};

// The games of every run, kept in an SQLite file. Nothing here stops the game:
// a failure leaves the history unavailable or a game unwritten, says why in
// Status(), and a damaged file is put aside, never deleted, for a new one.
// Open() reads the whole file once to check it (a millisecond or two for a
// thousand games, a sixth of a second for a hundred thousand), so it belongs
// after the window shows, or on a worker thread: it leaves no connection
// behind. Every call after it comes from one thread, the one that uses the
// history first, once Open has returned.
class THistory
{
    Q_DECLARE_TR_FUNCTIONS(THistory)

public:
    explicit THistory(QString path = DefaultPath());
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    // $XDG_DATA_HOME/Zeradeza/history.sqlite, ~/.local/share/... by default.
    static QString DefaultPath();
    // The games worth keeping: ended, or abandoned after a throw, and no
    // longer than a record read back may be (TGameRecord::MaxTextLength).
    static bool Keeps(const TGameRecord& record);

    const QString& Path() const { return FilePath; }
    bool Open();
    THistoryStatus Status() const { return State; }
    // The words telling a person their damaged file was put aside, once;
    // empty afterwards and when nothing was.
    QString TakeNotice();

    // Writes the game in a transaction of its own, after any game an earlier
    // failure left unwritten; its id, or nothing if it was not written now or
    // is not worth keeping. Opens a history not yet opened; an Ended left
    // empty is now.
    std::optional<qint64> Add(const TStoredGame& game);
    // Games a failure left unwritten, to be written with the next Add.
    std::size_t Unwritten() const { return Waiting.size(); }

    // One summary per mode that has games, in the order of TPlayMode; rows
    // holding a value no game can give are left out.
    std::vector<TModeSummary> Summaries() const;
    // The rows left out of the summaries and the lists as unreadable.
    qint64 Unreadable() const;
    // Up to `limit` games older than the game `before` (from the newest when
    // empty), found by the id's index however deep the list goes.
    TGamePage Older(std::optional<qint64> before, int limit) const;
    // Newest first; `modes` empty means every mode.
    std::vector<TStoredGame> Recent(int limit, int offset = 0, std::span<const TPlayMode> modes = {}) const;
    std::optional<TStoredGame> Game(qint64 id) const;
    // The games kept after the one with this id, oldest first, but those
    // reviewed where neither side lost `lost` or more.
    std::vector<TStoredGame> After(qint64 id, double lost) const;
    // Forgets every game, and the practice made of them, at the person's word.
    bool Clear();

    // The open connection, for what else is kept in the same file; null while
    // the history cannot be used. What goes wrong there is told to Report.
    QSqlDatabase* Database() const;
    void Report(const QSqlError& error);

private:
    enum class TOpenResult { Ready, Failed, Damaged };
    // How a step of Attach ends the attempt early; nothing when it goes on.
    using TStop = std::optional<TOpenResult>;
    // The schema's version, and whether the file has any tables at all.
    struct TFileVersion
    {
        int Number = 0;
        bool Tables = false;
    };

    TOpenResult Attach();
    // A file of another kind or of a later version, by its first bytes.
    TStop CheckHeader();
    // What the file holds, read in one transaction: sound, and of a
    // version and schema this game knows.
    TStop CheckFile(TFileVersion& version);
    TStop CheckIntegrity();
    TStop CheckVersion(TFileVersion& version);
    TStop SwitchToWal();
    // Creates the tables in an empty file or upgrades an older one.
    TStop BringUpToDate();
    // An error while opening: the file is damaged, to be put aside, or the
    // history is unavailable for now.
    TOpenResult Judge(const QSqlError& error);
    TOpenResult Unavailable(const QString& problem);

    bool Connect() const;
    // The file or its folder cannot be written: open it for reading alone.
    bool ReadOnlyPlace() const;
    std::optional<TFileVersion> ReadVersion();
    bool Usable() const;
    bool Fail(const QString& problem);
    // Says in Status() what went wrong, the history staying ready; false,
    // for the caller to give back.
    bool Problem(const QSqlError& error) const;
    bool Write(const TStoredGame& game, qint64& id);
    void Close() const;

    QString FilePath;
    QString Connection;
    // Made on first use by the thread that uses the history.
    mutable QSqlDatabase Db;
    mutable QSqlError LastError;
    mutable THistoryStatus State;
    QString Notice;
    std::vector<TStoredGame> Waiting;
};
