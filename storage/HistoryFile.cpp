#include "HistoryFile.h"

#include "HistorySchema.h"
#include "HistoryWords.h"
#include "PrivateFiles.h"
#include "SchemaShape.h"
#include "SetAside.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace {

constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int BusyTimeoutMs = 5000;
constexpr qint64 HeaderBytes = 100;

using Words = THistoryWords;

// What the first bytes of a file say of it, before SQLite touches it: a file
// of another kind must stay as it was until it is put aside, and one of a
// later version of the game must stay as it is.
enum class THeader { Empty, Ours, Newer, Foreign, Unreadable };

THeader ReadHeader(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return THeader::Empty;
    if (!file.open(QIODevice::ReadOnly))
        return THeader::Unreadable;
    const QByteArray header = file.read(HeaderBytes);
    if (header.isEmpty() && file.size() == 0)
        return THeader::Empty;
    if (header.size() < HeaderBytes || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return THeader::Foreign;
    const auto byte = [&header](int i) { return static_cast<quint32>(static_cast<quint8>(header[i])); };
    const quint32 version = byte(60) << 24 | byte(61) << 16 | byte(62) << 8 | byte(63);
    return version > HistorySchema::Version ? THeader::Newer : THeader::Ours;
}

bool AnyCompanion(const QString& path)
{
    for (const char* companion : SqliteCompanions)
        if (QFileInfo::exists(path + QLatin1String(companion)))
            return true;
    return false;
}

} // namespace

THistoryFile::THistoryFile(QString path)
    : FilePath(std::move(path)), Connection(QStringLiteral("zeradeza-history-%1").arg(reinterpret_cast<quintptr>(this)))
{
}

THistoryFile::~THistoryFile()
{
    Close();
}

void THistoryFile::Close()
{
    if (!Db.isValid())
        return;
    Db.close();
    Db = QSqlDatabase();
    QSqlDatabase::removeDatabase(Connection);
}

bool THistoryFile::Writable() const
{
    return State.State == THistoryStatus::TState::Ready && !State.ReadOnly;
}

bool THistoryFile::Fail(const QString& problem, bool passing)
{
    Close();
    State.State = THistoryStatus::TState::Unavailable;
    State.Problem = problem;
    State.Retry = passing;
    return false;
}

bool THistoryFile::Problem(const QSqlError& error)
{
    return Problem(Words::Explain(error, FilePath));
}

bool THistoryFile::Problem(const QString& problem)
{
    State.Problem = problem;
    return false;
}

void THistoryFile::AddNotice(const QString& notice)
{
    Notice = Notice.isEmpty() ? notice : Notice + QLatin1Char('\n') + notice;
}

QString THistoryFile::TakeNotice()
{
    return std::exchange(Notice, QString());
}

bool THistoryFile::Connect()
{
    Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    if (State.ReadOnly) {
        Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(BusyTimeoutMs));
        QUrl url = QUrl::fromLocalFile(FilePath);
        // The journal files of a copy of the game that has the file open
        // hold games too, and reading them makes nothing new; without them
        // the file is read as it is, so that nothing is made beside it.
        if (AnyCompanion(FilePath)) {
            url.setQuery(QStringLiteral("mode=ro"));
            Db.setDatabaseName(url.toString(QUrl::FullyEncoded));
            if (Db.open() && !HistorySchema::Run(Db, QStringLiteral("PRAGMA schema_version")).isValid())
                return true;
            Db.close();
        }
        url.setQuery(QStringLiteral("mode=ro&immutable=1"));
        Db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        if (!Db.open()) {
            LastError = Db.lastError();
            return false;
        }
        return true;
    }
    Db.setDatabaseName(FilePath);
    Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!Db.open()) {
        LastError = Db.lastError();
        return false;
    }
    // With WAL, synchronous=NORMAL makes a commit wait for no disk; a crash
    // may lose the last commit but never damages the file.
    LastError = HistorySchema::Run(Db, QStringLiteral("PRAGMA synchronous = NORMAL"));
    return !LastError.isValid();
}

bool THistoryFile::ReadOnlyPlace() const
{
    const QFileInfo file(FilePath);
    const QFileInfo folder(file.absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return true;
    return file.exists() && !file.isWritable();
}

QSqlDatabase* THistoryFile::Database()
{
    if (State.State != THistoryStatus::TState::Ready)
        return nullptr;
    if (Db.isOpen())
        return &Db;
    if (Connect())
        return &Db;
    Close();
    Problem(LastError);
    return nullptr;
}

bool THistoryFile::Ensure()
{
    switch (State.State) {
    case THistoryStatus::TState::Ready:
        return true;
    case THistoryStatus::TState::NotOpened:
        return Open();
    default:
        return State.Retry && Open();
    }
}

bool THistoryFile::Open()
{
    Close();
    State = THistoryStatus();
    const QFileInfo info(FilePath);
    if (info.isDir())
        return Fail(THistoryWords::tr("На месте файла истории игр «%1» находится папка.").arg(Words::Shown(FilePath)));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Fail(THistoryWords::tr("Нет драйвера SQLite для Qt: история игр не ведётся."));
    State.ReadOnly = ReadOnlyPlace();
    if (!State.ReadOnly && !MakePrivateFolder(info.absolutePath())) {
        if (Words::NoRoom(FilePath))
            return Fail(Words::DiskFull(FilePath), true);
        return Fail(THistoryWords::tr("Не удалось создать папку «%1» для истории игр.").arg(Words::Shown(info.absolutePath())));
    }

    // A damaged file is put aside once; a second damaged file at once is
    // something else at work, and the history stays off.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TOpenResult result = Attach();
        if (result == TOpenResult::Ready)
            return true;
        if (result == TOpenResult::Failed)
            return false;
        Close();
        const TSetAside aside = SetAside(FilePath, QDateTime::currentDateTimeUtc());
        if (aside.Path.isEmpty())
            return Fail(THistoryWords::tr("Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.")
                            .arg(Words::Shown(FilePath), aside.Error));
        State.SetAside = aside.Path;
        AddNotice(THistoryWords::tr("Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.")
                      .arg(Words::Shown(aside.Path)));
    }
    return Fail(THistoryWords::tr("Файл истории игр «%1» снова оказался повреждён.").arg(Words::Shown(FilePath)));
}

// One attempt at the file, step by step: a file that is not ours is found
// damaged before anything is written to it.
THistoryFile::TOpenResult THistoryFile::Attach()
{
    if (const TStop stop = CheckKind())
        return *stop;
    if (const TStop stop = CheckHeader())
        return *stop;
    if (State.ReadOnly) {
        if (!QFileInfo::exists(FilePath))
            return Unavailable(Words::Unwritable(FilePath));
    } else {
        MakePrivateDatabase(FilePath);
    }
    // Only reading until the file is known to be ours: a file to be put aside
    // stays byte for byte as it was.
    if (!Connect())
        return Judge(LastError);
    TFileVersion version;
    if (const TStop stop = CheckFile(version))
        return *stop;
    if (State.ReadOnly) {
        if (version.Number != HistorySchema::Version)
            return Unavailable(Words::Unwritable(FilePath));
    } else {
        if (const TStop stop = SwitchToWal())
            return *stop;
        if (version.Number != HistorySchema::Version) {
            if (const TStop stop = KeepBeforeUpgrade(version.Number))
                return *stop;
            if (const TStop stop = BringUpToDate())
                return *stop;
        }
    }
    State.State = THistoryStatus::TState::Ready;
    return TOpenResult::Ready;
}

THistoryFile::TOpenResult THistoryFile::Judge(const QSqlError& error)
{
    if (Words::Damage(error))
        return TOpenResult::Damaged;
    return Unavailable(Words::Explain(error, FilePath), Words::Passing(error));
}

THistoryFile::TOpenResult THistoryFile::Unavailable(const QString& problem, bool passing)
{
    Fail(problem, passing);
    return TOpenResult::Failed;
}

THistoryFile::TStop THistoryFile::CheckKind()
{
    bool regular = MissingOrRegular(FilePath);
    for (const char* companion : SqliteCompanions)
        regular = regular && MissingOrRegular(FilePath + QLatin1String(companion));
    if (!regular)
        return Unavailable(Words::NotAFile(FilePath));
    return std::nullopt;
}

THistoryFile::TStop THistoryFile::CheckHeader()
{
    switch (ReadHeader(FilePath)) {
    case THeader::Foreign:
        return TOpenResult::Damaged;
    case THeader::Newer:
        return Unavailable(Words::Newer(FilePath));
    case THeader::Unreadable:
        return Unavailable(THistoryWords::tr("Файл истории игр «%1» не удалось прочесть.").arg(Words::Shown(FilePath)), true);
    default:
        return std::nullopt;
    }
}

THistoryFile::TStop THistoryFile::CheckFile(TFileVersion& version)
{
    // One read transaction, so that the checks see the file in one state
    // while another copy of the game may be creating or upgrading it.
    TTransaction reading(Db, TTransaction::Read);
    if (!reading.Begun())
        return Judge(reading.Error);
    if (const TStop stop = CheckIntegrity())
        return stop;
    if (const TStop stop = CheckVersion(version))
        return stop;
    if (!reading.Commit())
        return Judge(reading.Error);
    return std::nullopt;
}

THistoryFile::TStop THistoryFile::CheckIntegrity()
{
    QSqlQuery check(Db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return Judge(check.lastError());
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        return TOpenResult::Damaged;
    return std::nullopt;
}

THistoryFile::TStop THistoryFile::CheckVersion(TFileVersion& version)
{
    const auto read = ReadVersion();
    if (!read)
        return Judge(LastError);
    if (read->Number > HistorySchema::Version)
        return Unavailable(Words::Newer(FilePath));
    if (read->Number == 0 && read->Tables)
        return TOpenResult::Damaged;
    if (read->Number > 0) {
        if (const QSqlError e = HistorySchema::Recognise(Db, read->Number); e.isValid())
            return Words::Code(e) == SchemaMismatchCode ? TOpenResult::Damaged : Judge(e);
    }
    version = *read;
    return std::nullopt;
}

THistoryFile::TStop THistoryFile::SwitchToWal()
{
    // WAL lets one copy of the game read while another writes; it stays
    // with the file. Changing to it fails at once, without the busy
    // timeout, while another copy is changing to it too: once that one is
    // done the file is in WAL for both.
    for (QElapsedTimer waited; !waited.isValid() || waited.elapsed() < BusyTimeoutMs;) {
        if (!waited.isValid())
            waited.start();
        const QSqlError e = HistorySchema::Run(Db, QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!e.isValid())
            break;
        if (Words::Code(e) != SqliteBusy && Words::Code(e) != SqliteLocked)
            return Judge(e);
        QThread::msleep(10);
    }
    return std::nullopt;
}

THistoryFile::TStop THistoryFile::KeepBeforeUpgrade(int from)
{
    qint64 leftOut = 0;
    if (const QSqlError e = HistorySchema::LeftOutByUpgrade(Db, from, leftOut); e.isValid())
        return Judge(e);
    if (leftOut == 0)
        return std::nullopt;
    const QString copy = FreeNameBeside(FilePath, QStringLiteral("before-upgrade"), QDateTime::currentDateTimeUtc());
    QSqlQuery vacuum(Db);
    vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    vacuum.addBindValue(copy);
    if (!vacuum.exec())
        return Judge(vacuum.lastError());
    CloseToOthers(copy);
    AddNotice(THistoryWords::tr("Партий из файла истории прежней версии, которые не читаются, не перенесено: %1. Файл, "
                        "каким он был, сохранён как «%2».")
                  .arg(QLocale().toString(leftOut), Words::Shown(copy)));
    return std::nullopt;
}

THistoryFile::TStop THistoryFile::BringUpToDate()
{
    TTransaction writing(Db);
    if (!writing.Begun())
        return Judge(writing.Error);
    // Another copy of the game may have got here first.
    const auto now = ReadVersion();
    if (!now)
        return Judge(LastError);
    QSqlError e;
    if (now->Number == 0 && !now->Tables)
        e = HistorySchema::Create(Db);
    else if (now->Number < HistorySchema::Version)
        e = HistorySchema::Upgrade(Db, now->Number);
    if (e.isValid())
        return Judge(e);
    if (!writing.Commit())
        return Judge(writing.Error);
    return std::nullopt;
}

std::optional<THistoryFile::TFileVersion> THistoryFile::ReadVersion()
{
    // The columns of the SELECT below.
    enum TColumn : int { Number, Tables };
    QSqlQuery q(Db);
    if (!q.exec(QStringLiteral("SELECT user_version, EXISTS (SELECT 1 FROM sqlite_master) FROM pragma_user_version"))
        || !q.next()) {
        LastError = q.lastError();
        return std::nullopt;
    }
    return TFileVersion {q.value(TColumn::Number).toInt(), q.value(TColumn::Tables).toBool()};
}
