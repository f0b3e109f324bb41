#include "History.h"

#include "HistorySchema.h"
#include "OutcomeCode.h"
#include "HistoryWords.h"
#include "Transaction.h"

#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// The goals a game may be played to; a row of any other is not one of ours.
constexpr std::array OfferedGoals {50, 100, 120, 150, 200};

QString ModeCode(TPlayMode mode)
{
    return QString::fromUtf8(PlayModeCode(mode));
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

// A column's whole number, if it holds one that an int holds.
std::optional<std::int32_t> Whole(const QVariant& value)
{
    if (value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const qlonglong read = value.toLongLong();
    if (read < std::numeric_limits<std::int32_t>::min() || read > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(read);
}

std::optional<TSide> SideFromCode(const QVariant& value)
{
    const auto code = Whole(value);
    if (code == 0)
        return TSide::Player;
    if (code == 1)
        return TSide::Partner;
    return std::nullopt;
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

// The one rule for every row of the file: a game is read only if every field
// holds what the rules of the game could have made and the fields agree with
// each other; otherwise it is counted as unreadable, the same way for the
// summaries, the chart, the list and the practice.
std::optional<TStoredGame> ReadGame(const QSqlQuery& q)
{
    namespace Column = HistorySchema::GameColumn;
    const auto mode = PlayModeFromCode(q.value(Column::Mode).toString().toStdString());
    const auto outcome = OutcomeFromCode(q.value(Column::Outcome).toString().toStdString());
    const auto number = Whole(q.value(Column::Number));
    const auto starter = SideFromCode(q.value(Column::Starter));
    const auto goal = Whole(q.value(Column::Goal));
    if (!mode || !outcome || !number || *number < 1 || !starter || !goal
        || std::find(OfferedGoals.begin(), OfferedGoals.end(), *goal) == OfferedGoals.end())
        return std::nullopt;
    auto record = TGameRecord::FromText(*number, *starter, *goal, *outcome,
                                        q.value(Column::Moves).toString().toStdString());
    if (!record)
        return std::nullopt;
    const QVariant winner = q.value(Column::Winner);
    const TPosition final = record->Final();
    if ((winner.isNull() ? std::nullopt : SideFromCode(winner)) != record->Winner()
        || (!winner.isNull() && !SideFromCode(winner)) || Whole(q.value(Column::PlayerBanked)) != final.PlayerBanked
        || Whole(q.value(Column::PartnerBanked)) != final.PartnerBanked)
        return std::nullopt;
    TStoredGame game;
    game.Id = q.value(Column::Id).toLongLong();
    game.Ended = QDateTime::fromString(q.value(Column::Ended).toString(), Qt::ISODate);
    if (!game.Ended.isValid())
        return std::nullopt;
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

// The rows of a query that can be read, and how many could not.
template <typename Take>
int ReadRows(QSqlQuery& q, Take take)
{
    int unreadable = 0;
    while (q.next()) {
        if (auto game = ReadGame(q))
            take(std::move(*game));
        else
            ++unreadable;
    }
    return unreadable;
}

} // namespace

THistory::THistory(QString path) : File(std::move(path))
{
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

std::optional<qint64> THistory::Add(const TStoredGame& game)
{
    if (!Keeps(game.Record))
        return std::nullopt;
    Waiting.push_back(game);
    if (Waiting.back().Ended.isNull())
        Waiting.back().Ended = QDateTime::currentDateTimeUtc();
    if (!File.Ensure())
        return std::nullopt;
    if (Status().ReadOnly) {
        File.Problem(THistoryWords::Unwritable(Path()));
        return std::nullopt;
    }
    qint64 id = 0;
    while (!Waiting.empty()) {
        if (!Write(Waiting.front(), id))
            return std::nullopt;
        if (IsCounted)
            Counted.Add(id, Waiting.front().Mode, Waiting.front().Record, Waiting.front().PlayerLost);
        Waiting.erase(Waiting.begin());
    }
    File.Fine();
    return id;
}

bool THistory::Write(const TStoredGame& game, qint64& id)
{
    QSqlDatabase* db = File.Database();
    if (!db)
        return false;
    const TGameRecord& r = game.Record;
    const TPosition final = r.Final();
    TTransaction transaction(*db);
    if (!transaction.Begun())
        return File.Problem(transaction.Error);
    const auto winner = r.Winner();
    QSqlQuery insert(*db);
    insert.prepare(QStringLiteral("INSERT INTO game (ended, mode, number, starter, goal, outcome, winner, "
                                  "player_banked, partner_banked, player_lost, partner_lost, player_luck, "
                                  "partner_luck, moves) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(game.Ended.toUTC().toString(Qt::ISODate));
    insert.addBindValue(ModeCode(game.Mode));
    insert.addBindValue(r.Number());
    insert.addBindValue(SideCode(r.Starter()));
    insert.addBindValue(r.Goal());
    insert.addBindValue(QString::fromUtf8(OutcomeCode(r.Outcome())));
    insert.addBindValue(winner ? QVariant(SideCode(*winner)) : QVariant(QMetaType(QMetaType::Int)));
    insert.addBindValue(final.PlayerBanked);
    insert.addBindValue(final.PartnerBanked);
    insert.addBindValue(Optional(game.PlayerLost));
    insert.addBindValue(Optional(game.PartnerLost));
    insert.addBindValue(Optional(game.PlayerLuck));
    insert.addBindValue(Optional(game.PartnerLuck));
    insert.addBindValue(QString::fromStdString(r.ToText()));
    if (!insert.exec())
        return File.Problem(insert.lastError());
    id = insert.lastInsertId().toLongLong();
    insert.finish();
    if (!transaction.Commit())
        return File.Problem(transaction.Error);
    // Our own write changes no data_version of ours: the count stays whole.
    return true;
}

const TGameTally& THistory::Tally()
{
    QSqlDatabase* db = File.Ensure() ? File.Database() : nullptr;
    if (!db) {
        Counted.Clear();
        IsCounted = false;
        return Counted;
    }
    QSqlQuery version(*db);
    const qint64 now = version.exec(QStringLiteral("PRAGMA data_version")) && version.next()
        ? version.value(0).toLongLong()
        : -1;
    if (!IsCounted || now != CountedVersion) {
        CountedVersion = now;
        Count();
    }
    return Counted;
}

void THistory::Count()
{
    Counted.Clear();
    IsCounted = false;
    ++CountedGeneration;
    QSqlDatabase* db = File.Database();
    if (!db)
        return;
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM game ORDER BY id").arg(QString::fromLatin1(HistorySchema::GameColumns)))) {
        File.Problem(q.lastError());
        return;
    }
    const int unreadable = ReadRows(q, [this](TStoredGame&& game) {
        Counted.Add(game.Id, game.Mode, game.Record, game.PlayerLost);
    });
    for (int i = 0; i < unreadable; ++i)
        Counted.AddUnreadable();
    IsCounted = true;
}

std::vector<TStoredGame> THistory::Games(qint64 first, int count)
{
    std::vector<TStoredGame> games;
    const std::vector<qint64> ids = Tally().Ids(first, count);
    QSqlDatabase* db = File.Database();
    if (ids.empty() || !db)
        return games;
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM game WHERE id BETWEEN ? AND ? ORDER BY id")
                  .arg(QString::fromLatin1(HistorySchema::GameColumns)));
    q.addBindValue(ids.front());
    q.addBindValue(ids.back());
    if (!q.exec())
        return games;
    games.reserve(ids.size());
    // Rows between those counted could not be read, and are left out here too.
    ReadRows(q, [&](TStoredGame&& game) {
        if (std::binary_search(ids.begin(), ids.end(), game.Id))
            games.push_back(std::move(game));
    });
    return games;
}

TGameBatch THistory::After(qint64 id, double lost, int limit)
{
    TGameBatch batch;
    batch.Last = id;
    QSqlDatabase* db = File.Ensure() ? File.Database() : nullptr;
    if (!db)
        return batch;
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM game WHERE id > ? AND (player_lost IS NULL OR partner_lost IS NULL "
                             "OR player_lost >= ? OR partner_lost >= ?) ORDER BY id LIMIT ?")
                  .arg(QString::fromLatin1(HistorySchema::GameColumns)));
    q.addBindValue(id);
    q.addBindValue(lost);
    q.addBindValue(lost);
    q.addBindValue(limit);
    if (!q.exec())
        return batch;
    int rows = 0;
    while (q.next()) {
        ++rows;
        batch.Last = q.value(HistorySchema::GameColumn::Id).toLongLong();
        if (auto game = ReadGame(q))
            batch.Games.push_back(std::move(*game));
    }
    batch.More = rows == limit;
    return batch;
}

bool THistory::Clear()
{
    Waiting.clear();
    if (!File.Writable())
        return false;
    QSqlDatabase* db = File.Database();
    if (!db)
        return false;
    if (const QSqlError e = HistorySchema::Run(*db, QStringLiteral("DELETE FROM game")); e.isValid())
        return File.Problem(e);
    Counted.Clear();
    IsCounted = true;
    ++CountedGeneration;
    File.Fine();
    return true;
}
