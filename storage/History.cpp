#include "History.h"

#include "HistorySchema.h"
#include "PrivateFiles.h"
#include "SetAside.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// SQLite's primary result codes that the history tells apart.
constexpr int SqliteError = 1;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqlitePerm = 3;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

constexpr int BusyTimeoutMs = 5000;

// A row holds only values a game can give: a winner exactly when the game was
// finished, the Player's chance lost finite and never below nothing, and a
// streak no longer than the games before it. Anything else was written by
// someone else and is not read. Only columns of the mode's index are looked
// at, so that the summaries still read that index alone; the figures outside
// it are checked as each row is read (FiguresPossible).
constexpr const char* ReadableRow =
    "((winner IS NULL) = (outcome = 'abandoned') "
    "AND (player_lost IS NULL OR player_lost BETWEEN 0 AND 1e308) "
    "AND CASE winner WHEN 0 THEN player_streak BETWEEN 1 AND id WHEN 1 THEN player_streak = 0 "
    "ELSE player_streak IS NULL END) IS 1";

QString Readable()
{
    return QString::fromLatin1(ReadableRow);
}
constexpr qint64 HeaderBytes = 100;

QString ModeCode(TPlayMode mode)
{
    return QString::fromUtf8(PlayModeCode(mode));
}

std::optional<TPlayMode> ModeFromCode(const QString& code)
{
    return PlayModeFromCode(code.toStdString());
}

QString OutcomeCode(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Won:
        return QStringLiteral("won");
    case TOutcome::GivenUp:
        return QStringLiteral("given-up");
    default:
        return QStringLiteral("abandoned");
    }
}

std::optional<TOutcome> OutcomeFromCode(const QString& code)
{
    for (const TOutcome outcome : {TOutcome::Won, TOutcome::GivenUp, TOutcome::Abandoned})
        if (code == OutcomeCode(outcome))
            return outcome;
    return std::nullopt;
}

int SideCode(TSide side)
{
    return side == TSide::Player ? 0 : 1;
}

QVariant Optional(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> OptionalDouble(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    bool number = false;
    const double read = value.toDouble(&number);
    // Text where a figure belongs is no figure: NaN fails every check of one.
    return number ? read : std::numeric_limits<double>::quiet_NaN();
}

int Code(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

bool Damage(const QSqlError& error)
{
    const int code = Code(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString Unwritable(const QString& path)
{
    return THistory::tr("Файл истории игр «%1» нельзя изменить.").arg(Shown(path));
}

// A person's words for what SQLite reported.
QString Explain(const QSqlError& error, const QString& path)
{
    switch (Code(error)) {
    case SqliteBusy:
    case SqliteLocked:
        return THistory::tr("Файл истории игр «%1» занят другой программой.")
            .arg(Shown(path));
    case SqliteFull:
        return THistory::tr("На диске не хватает места для истории игр «%1».")
            .arg(Shown(path));
    case SqlitePerm:
    case SqliteReadOnly:
        return Unwritable(path);
    case SqliteCantOpen:
        return THistory::tr("Файл истории игр «%1» не открывается.").arg(Shown(path));
    case SqliteIoError:
        return THistory::tr("Файл истории игр «%1» не удалось прочесть или записать.")
            .arg(Shown(path));
    default:
        return THistory::tr("Ошибка в файле истории игр «%1»: %2")
            .arg(Shown(path), error.text());
    }
}

// What the first bytes of a file say of it, before SQLite touches it: a file
// of another kind, or of a later version of the game, must stay as it was
// until it is put aside.
enum class THeader { Empty, Ours, Foreign, Unreadable };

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
    return version > HistorySchema::Version ? THeader::Foreign : THeader::Ours;
}

// Each decision loses at most the whole chance to win, and each throw's luck
// is at most that either way.
bool FiguresPossible(const TStoredGame& game)
{
    const auto moves = static_cast<double>(game.Record.MoveCount());
    const auto within = [](const std::optional<double>& value, double low, double high) {
        return !value || (*value >= low && *value <= high);
    };
    return within(game.PlayerLost, 0, moves) && within(game.PartnerLost, 0, moves)
        && within(game.PlayerLuck, -moves, moves) && within(game.PartnerLuck, -moves, moves);
}

std::optional<TStoredGame> ReadGame(const QSqlQuery& q)
{
    namespace Column = HistorySchema::GameColumn;
    const auto mode = ModeFromCode(q.value(Column::Mode).toString());
    const auto outcome = OutcomeFromCode(q.value(Column::Outcome).toString());
    if (!mode || !outcome)
        return std::nullopt;
    const TSide starter = q.value(Column::Starter).toInt() == 0 ? TSide::Player : TSide::Partner;
    auto record = TGameRecord::FromText(q.value(Column::Number).toInt(), starter, q.value(Column::Goal).toInt(),
                                        *outcome, q.value(Column::Moves).toString().toStdString());
    if (!record)
        return std::nullopt;
    TStoredGame game;
    game.Id = q.value(Column::Id).toLongLong();
    game.Ended = QDateTime::fromString(q.value(Column::Ended).toString(), Qt::ISODate);
    game.Mode = *mode;
    game.Record = std::move(*record);
    game.PlayerLost = OptionalDouble(q.value(Column::PlayerLost));
    game.PartnerLost = OptionalDouble(q.value(Column::PartnerLost));
    game.PlayerLuck = OptionalDouble(q.value(Column::PlayerLuck));
    game.PartnerLuck = OptionalDouble(q.value(Column::PartnerLuck));
    if (!FiguresPossible(game))
        return std::nullopt;
    return game;
}

} // namespace

THistory::THistory(QString path)
    : FilePath(std::move(path)), Connection(QStringLiteral("zeradeza-history-%1").arg(reinterpret_cast<quintptr>(this)))
{
}

THistory::~THistory()
{
    Close();
}

QString THistory::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Zeradeza/history.sqlite");
}

bool THistory::Keeps(const TGameRecord& record)
{
    // What is kept must read back: a longer game is empty turns passed for their own sake.
    if (record.ToText().size() > TGameRecord::MaxTextLength)
        return false;
    switch (record.Outcome()) {
    case TOutcome::Won:
    case TOutcome::GivenUp:
        return true;
    case TOutcome::Abandoned:
        return record.HasThrows();
    default:
        return false;
    }
}

void THistory::Close() const
{
    if (!Db.isValid())
        return;
    Db.close();
    Db = QSqlDatabase();
    QSqlDatabase::removeDatabase(Connection);
}

bool THistory::Fail(const QString& problem)
{
    Close();
    State.State = THistoryStatus::TState::Unavailable;
    State.Problem = problem;
    return false;
}

bool THistory::Problem(const QSqlError& error) const
{
    State.Problem = Explain(error, FilePath);
    return false;
}

bool THistory::Connect() const
{
    Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    if (State.ReadOnly) {
        Db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(BusyTimeoutMs));
        QUrl url = QUrl::fromLocalFile(FilePath);
        url.setQuery(QStringLiteral("mode=ro"));
        Db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        if (Db.open() && !HistorySchema::Run(Db, QStringLiteral("PRAGMA schema_version")).isValid())
            return true;
        // With no WAL index beside the file, and no way to make one there,
        // the file is read as it is: nobody changes a file in such a place.
        Db.close();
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

bool THistory::ReadOnlyPlace() const
{
    const QFileInfo file(FilePath);
    return file.exists() && (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable());
}

bool THistory::Usable() const
{
    if (State.State != THistoryStatus::TState::Ready)
        return false;
    if (Db.isOpen())
        return true;
    if (Connect())
        return true;
    Close();
    return Problem(LastError);
}

bool THistory::Open()
{
    Close();
    State = THistoryStatus();
    const QFileInfo info(FilePath);
    if (info.isDir())
        return Fail(tr("На месте файла истории игр «%1» находится папка.")
                        .arg(Shown(FilePath)));
    if (!MakePrivateFolder(info.absolutePath()))
        return Fail(tr("Не удалось создать папку «%1» для истории игр.")
                        .arg(Shown(info.absolutePath())));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Fail(tr("Нет драйвера SQLite для Qt: история игр не ведётся."));
    State.ReadOnly = ReadOnlyPlace();

    // A damaged file is put aside once; a second damaged file at once is
    // something else at work, and the history stays off.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TOpenResult result = Attach();
        if (result == TOpenResult::Ready) {
            // The thread that uses the history makes its own connection.
            Close();
            return true;
        }
        if (result == TOpenResult::Failed)
            return false;
        Close();
        const TSetAside aside = SetAside(FilePath, QDateTime::currentDateTimeUtc());
        if (aside.Path.isEmpty())
            return Fail(tr("Файл истории игр «%1» повреждён, и отложить его не удалось (%2); он оставлен как был.")
                            .arg(Shown(FilePath), aside.Error));
        State.SetAside = aside.Path;
        Notice = tr("Файл истории игр оказался повреждён. Он сохранён как «%1», а история начата заново.")
                     .arg(Shown(aside.Path));
    }
    return Fail(tr("Файл истории игр «%1» снова оказался повреждён.")
                    .arg(Shown(FilePath)));
}

// One attempt at the file, step by step: a file that is not ours is found
// damaged before anything is written to it.
THistory::TOpenResult THistory::Attach()
{
    MakePrivateDatabase(FilePath);
    if (const TStop stop = CheckHeader())
        return *stop;
    // Only reading until the file is known to be ours: a file to be put aside
    // stays byte for byte as it was.
    if (!Connect())
        return Judge(LastError);
    TFileVersion version;
    if (const TStop stop = CheckFile(version))
        return *stop;
    if (State.ReadOnly) {
        if (version.Number != HistorySchema::Version)
            return Unavailable(Unwritable(FilePath));
    } else {
        if (const TStop stop = SwitchToWal())
            return *stop;
        if (version.Number != HistorySchema::Version) {
            if (const TStop stop = BringUpToDate())
                return *stop;
        }
    }
    State.State = THistoryStatus::TState::Ready;
    return TOpenResult::Ready;
}

THistory::TOpenResult THistory::Judge(const QSqlError& error)
{
    if (Damage(error))
        return TOpenResult::Damaged;
    return Unavailable(Explain(error, FilePath));
}

THistory::TOpenResult THistory::Unavailable(const QString& problem)
{
    Fail(problem);
    return TOpenResult::Failed;
}

THistory::TStop THistory::CheckHeader()
{
    switch (ReadHeader(FilePath)) {
    case THeader::Foreign:
        return TOpenResult::Damaged;
    case THeader::Unreadable:
        return Unavailable(tr("Файл истории игр «%1» не удалось прочесть.").arg(Shown(FilePath)));
    default:
        return std::nullopt;
    }
}

THistory::TStop THistory::CheckFile(TFileVersion& version)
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

THistory::TStop THistory::CheckIntegrity()
{
    QSqlQuery check(Db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return Judge(check.lastError());
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        return TOpenResult::Damaged;
    return std::nullopt;
}

THistory::TStop THistory::CheckVersion(TFileVersion& version)
{
    const auto read = ReadVersion();
    if (!read)
        return Judge(LastError);
    if (read->Number > HistorySchema::Version || (read->Number == 0 && read->Tables))
        return TOpenResult::Damaged;
    if (read->Number > 0) {
        if (const QSqlError e = HistorySchema::Recognise(Db, read->Number); e.isValid())
            return Code(e) == SqliteError ? TOpenResult::Damaged : Judge(e);
    }
    version = *read;
    return std::nullopt;
}

THistory::TStop THistory::SwitchToWal()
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
        if (Code(e) != SqliteBusy && Code(e) != SqliteLocked)
            return Judge(e);
        QThread::msleep(10);
    }
    return std::nullopt;
}

THistory::TStop THistory::BringUpToDate()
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

std::optional<THistory::TFileVersion> THistory::ReadVersion()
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

QString THistory::TakeNotice()
{
    return std::exchange(Notice, QString());
}

std::optional<qint64> THistory::Add(const TStoredGame& game)
{
    if (!Keeps(game.Record))
        return std::nullopt;
    if (State.State == THistoryStatus::TState::NotOpened)
        Open();
    Waiting.push_back(game);
    if (Waiting.back().Ended.isNull())
        Waiting.back().Ended = QDateTime::currentDateTimeUtc();
    if (State.ReadOnly) {
        State.Problem = Unwritable(FilePath);
        return std::nullopt;
    }
    if (!Usable())
        return std::nullopt;
    qint64 id = 0;
    while (!Waiting.empty()) {
        if (!Write(Waiting.front(), id))
            return std::nullopt;
        Waiting.erase(Waiting.begin());
    }
    State.Problem.clear();
    return id;
}

bool THistory::Write(const TStoredGame& game, qint64& id)
{
    const TGameRecord& r = game.Record;
    const TPosition final = r.Final();
    TTransaction transaction(Db);
    if (!transaction.Begun())
        return Problem(transaction.Error);
    const auto winner = r.Winner();
    QVariant streak(QMetaType(QMetaType::LongLong));
    if (winner == TSide::Partner)
        streak = 0;
    if (winner == TSide::Player) {
        // Read inside the transaction: a second copy of the game cannot slip
        // a game in between.
        QSqlQuery last(Db);
        last.prepare(QStringLiteral("SELECT player_streak FROM game WHERE mode = ? AND winner IS NOT NULL "
                                    "ORDER BY id DESC LIMIT 1"));
        last.addBindValue(ModeCode(game.Mode));
        if (!last.exec())
            return Problem(last.lastError());
        streak = (last.next() ? last.value(0).toLongLong() : 0) + 1;
    }
    QSqlQuery insert(Db);
    insert.prepare(QStringLiteral("INSERT INTO game (ended, mode, number, starter, goal, outcome, winner, "
                                  "player_banked, partner_banked, player_lost, partner_lost, player_luck, "
                                  "partner_luck, moves, player_streak) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(game.Ended.toUTC().toString(Qt::ISODate));
    insert.addBindValue(ModeCode(game.Mode));
    insert.addBindValue(r.Number());
    insert.addBindValue(SideCode(r.Starter()));
    insert.addBindValue(r.Goal());
    insert.addBindValue(OutcomeCode(r.Outcome()));
    insert.addBindValue(winner ? QVariant(SideCode(*winner)) : QVariant(QMetaType(QMetaType::Int)));
    insert.addBindValue(final.PlayerBanked);
    insert.addBindValue(final.PartnerBanked);
    insert.addBindValue(Optional(game.PlayerLost));
    insert.addBindValue(Optional(game.PartnerLost));
    insert.addBindValue(Optional(game.PlayerLuck));
    insert.addBindValue(Optional(game.PartnerLuck));
    insert.addBindValue(QString::fromStdString(r.ToText()));
    insert.addBindValue(streak);
    if (!insert.exec())
        return Problem(insert.lastError());
    id = insert.lastInsertId().toLongLong();
    insert.finish();
    if (!transaction.Commit())
        return Problem(transaction.Error);
    return true;
}

std::vector<TModeSummary> THistory::Summaries() const
{
    std::vector<TModeSummary> summaries;
    if (!Usable())
        return summaries;
    // The columns of the SELECT below.
    enum TColumn : int { Mode, Finished, PlayerWins, PartnerWins, Abandoned, BestStreak, MeanLost };
    QSqlQuery totals(Db);
    totals.setForwardOnly(true);
    if (!totals.exec(QStringLiteral(
            "SELECT mode, COUNT(winner), COUNT(CASE WHEN winner = 0 THEN 1 END), "
            "COUNT(CASE WHEN winner = 1 THEN 1 END), COUNT(CASE WHEN outcome = 'abandoned' THEN 1 END), "
            "MAX(player_streak), AVG(CASE WHEN winner IS NOT NULL THEN player_lost END) FROM game WHERE %1 "
            "GROUP BY mode").arg(Readable())))
        return summaries;
    while (totals.next()) {
        const auto mode = ModeFromCode(totals.value(TColumn::Mode).toString());
        if (!mode)
            continue;
        TModeSummary s;
        s.Mode = *mode;
        s.Finished = totals.value(TColumn::Finished).toLongLong();
        s.PlayerWins = totals.value(TColumn::PlayerWins).toLongLong();
        s.PartnerWins = totals.value(TColumn::PartnerWins).toLongLong();
        s.Abandoned = totals.value(TColumn::Abandoned).toLongLong();
        s.BestPlayerStreak = totals.value(TColumn::BestStreak).toLongLong();
        s.MeanPlayerLost = OptionalDouble(totals.value(TColumn::MeanLost));
        summaries.push_back(s);
    }
    std::sort(summaries.begin(), summaries.end(),
              [](const TModeSummary& a, const TModeSummary& b) { return a.Mode < b.Mode; });
    return summaries;
}

std::vector<TStoredGame> THistory::Recent(int limit, int offset, std::span<const TPlayMode> modes) const
{
    std::vector<TStoredGame> games;
    if (!Usable() || limit <= 0)
        return games;
    QString where = QStringLiteral(" WHERE ") + Readable();
    if (!modes.empty()) {
        QStringList marks;
        for (std::size_t i = 0; i < modes.size(); ++i)
            marks << QStringLiteral("?");
        where += QStringLiteral(" AND mode IN (%1)").arg(marks.join(QStringLiteral(", ")));
    }
    QSqlQuery q(Db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM game%2 ORDER BY id DESC LIMIT ? OFFSET ?")
                  .arg(QString::fromLatin1(HistorySchema::GameColumns), where));
    for (const TPlayMode mode : modes)
        q.addBindValue(ModeCode(mode));
    q.addBindValue(limit);
    q.addBindValue(std::max(offset, 0));
    if (!q.exec())
        return games;
    games.reserve(static_cast<std::size_t>(limit));
    while (q.next())
        if (auto game = ReadGame(q))
            games.push_back(std::move(*game));
    return games;
}

std::optional<TStoredGame> THistory::Game(qint64 id) const
{
    if (!Usable())
        return std::nullopt;
    QSqlQuery q(Db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM game WHERE id = ? AND %2")
                  .arg(QString::fromLatin1(HistorySchema::GameColumns), Readable()));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return ReadGame(q);
}

std::vector<TStoredGame> THistory::After(qint64 id, double lost) const
{
    std::vector<TStoredGame> games;
    if (!Usable())
        return games;
    QSqlQuery q(Db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM game WHERE id > ? AND (player_lost IS NULL OR partner_lost IS NULL "
                             "OR player_lost >= ? OR partner_lost >= ?) ORDER BY id")
                  .arg(QString::fromLatin1(HistorySchema::GameColumns)));
    q.addBindValue(id);
    q.addBindValue(lost);
    q.addBindValue(lost);
    if (!q.exec())
        return games;
    while (q.next())
        if (auto game = ReadGame(q))
            games.push_back(std::move(*game));
    return games;
}

QSqlDatabase* THistory::Database() const
{
    return Usable() ? &Db : nullptr;
}

void THistory::Report(const QSqlError& error)
{
    if (error.isValid())
        Problem(error);
    else
        State.Problem.clear();
}

qint64 THistory::Unreadable() const
{
    if (!Usable())
        return 0;
    QSqlQuery q(Db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM game WHERE NOT %1").arg(Readable())) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

TGamePage THistory::Older(std::optional<qint64> before, int limit) const
{
    TGamePage page;
    if (!Usable() || limit <= 0)
        return page;
    QSqlQuery q(Db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM game WHERE %2%3 ORDER BY id DESC LIMIT ?")
                  .arg(QString::fromLatin1(HistorySchema::GameColumns), Readable(),
                       before ? QStringLiteral(" AND id < ?") : QString()));
    if (before)
        q.addBindValue(*before);
    q.addBindValue(limit);
    if (!q.exec())
        return page;
    int rows = 0;
    while (q.next()) {
        ++rows;
        page.Last = q.value(HistorySchema::GameColumn::Id).toLongLong();
        if (auto game = ReadGame(q))
            page.Games.push_back(std::move(*game));
        else
            ++page.Unreadable;
    }
    page.End = rows < limit;
    return page;
}

bool THistory::Clear()
{
    Waiting.clear();
    if (State.ReadOnly)
        return false;
    if (!Usable())
        return false;
    TTransaction transaction(Db);
    if (!transaction.Begun())
        return Problem(transaction.Error);
    for (const char* table : {"game", "practice", "practice_tally"}) {
        if (const QSqlError e = HistorySchema::Run(Db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
            e.isValid())
            return Problem(e);
    }
    if (!transaction.Commit())
        return Problem(transaction.Error);
    State.Problem.clear();
    return true;
}
