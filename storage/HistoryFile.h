#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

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
    // Unavailable for a reason that may pass (a full disk, a file another
    // program holds): opened again when it is next needed.
    bool Retry = false;
};

// The history's SQLite file: found to be a file of ours before anything of it
// is written, made if missing, brought up to date if older, put aside, never
// deleted, if damaged, and left exactly as it is if it is a newer version's or
// lies where it can only be read. Only ever opened by the thread that uses it.
class THistoryFile
{
public:
    explicit THistoryFile(QString path);
    ~THistoryFile();
    THistoryFile(const THistoryFile&) = delete;
    THistoryFile& operator=(const THistoryFile&) = delete;

    const QString& Path() const { return FilePath; }
    // Opens the file for use, true if it can be read. The whole file is read
    // once to check it, so this belongs on a thread of its own.
    bool Open();
    // Opens a file not opened yet, or one that failed for a reason that may
    // have passed; true if it can be read.
    bool Ensure();
    const THistoryStatus& Status() const { return State; }
    // Ready and not read-only.
    bool Writable() const;
    // The words telling a person what opening did to their file (a damaged
    // one put aside, games an upgrade could not carry over), once; empty
    // afterwards and when nothing was.
    QString TakeNotice();

    // The open connection; null while the file cannot be used.
    QSqlDatabase* Database();
    // A statement failed: Status() says why, the file staying ready. False,
    // for the caller to give back.
    bool Problem(const QSqlError& error);
    bool Problem(const QString& problem);
    // A write went through: the last problem is over.
    void Fine() { State.Problem.clear(); }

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
    // Nothing but a regular file is opened: a FIFO would hold the opener for
    // ever. Then a file of another kind, or of a later version of the game,
    // is told by its first bytes, before SQLite touches it.
    TStop CheckKind();
    TStop CheckHeader();
    TStop CheckFile(TFileVersion& version);
    TStop CheckIntegrity();
    TStop CheckVersion(TFileVersion& version);
    TStop SwitchToWal();
    // Creates the tables in an empty file or upgrades an older one.
    TStop BringUpToDate();
    // Before an upgrade that leaves games out, the file as it was is copied
    // beside it, so that nothing of it is lost.
    TStop KeepBeforeUpgrade(int from);
    TOpenResult Judge(const QSqlError& error);
    TOpenResult Unavailable(const QString& problem, bool passing = false);

    bool Connect();
    // The file or its folder cannot be written: open it for reading alone,
    // changing nothing there.
    bool ReadOnlyPlace() const;
    std::optional<TFileVersion> ReadVersion();
    bool Fail(const QString& problem, bool passing = false);
    void AddNotice(const QString& notice);
    void Close();

    QString FilePath;
    QString Connection;
    QSqlDatabase Db;
    QSqlError LastError;
    THistoryStatus State;
    QString Notice;
};
