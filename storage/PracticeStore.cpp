#include "PracticeStore.h"

#include "Game.h"
#include "HistorySchema.h"
#include "Transaction.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <initializer_list>

namespace {

// More answers than anyone gives in a lifetime; a larger count is not ours,
// and counting on from it could overflow.
constexpr std::int64_t MostAnswers = std::int64_t(1) << 40;

bool Possible(const TPracticeItem& item)
{
    const TPracticePosition& p = item.Position;
    return p.Own >= 0 && p.Own < FinishScores && p.Other >= 0 && p.Other < FinishScores && p.Turn >= 0
        && p.Turn < FinishScores - p.Own && std::isfinite(item.Cost) && item.Cost >= 0 && item.Cost <= 1
        && item.RightInRow >= 0 && item.RightInRow < TPractice::RetiredAfter && item.Ended >= 0;
}

// The column's whole number, if it holds one that fits.
bool Whole(const QVariant& value, std::int64_t& out)
{
    bool ok = false;
    out = value.toLongLong(&ok);
    return ok && value.typeId() == QMetaType::LongLong;
}


} // namespace

TPracticeState TPracticeStore::Load()
{
    TPracticeState state;
    QSqlDatabase* db = File.Ensure() ? File.Database() : nullptr;
    if (!db)
        return state;
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM practice ORDER BY place LIMIT ?")
                  .arg(QString::fromLatin1(HistorySchema::PracticeColumns)));
    q.addBindValue(qint64(TPractice::MaxQueued));
    if (!q.exec())
        return state;
    namespace Column = HistorySchema::PracticeColumn;
    while (q.next()) {
        std::int64_t own = 0, other = 0, turn = 0, goal = 0, inRow = 0, answered = 0;
        if (!Whole(q.value(Column::Own), own) || !Whole(q.value(Column::Other), other)
            || !Whole(q.value(Column::Turn), turn) || !Whole(q.value(Column::Goal), goal)
            || !Whole(q.value(Column::RightInRow), inRow) || !Whole(q.value(Column::Answered), answered)
            || goal != FinishScores || own > FinishScores || other > FinishScores || turn > FinishScores
            || inRow > TPractice::RetiredAfter)
            continue;
        TPracticeItem item;
        item.Position = {std::int32_t(own), std::int32_t(other), std::int32_t(turn)};
        bool costOk = false;
        item.Cost = q.value(Column::Cost).toDouble(&costOk);
        item.RightInRow = std::int32_t(inRow);
        item.Answered = answered != 0;
        if (!q.value(Column::Ended).isNull()) {
            const QDateTime ended = QDateTime::fromString(q.value(Column::Ended).toString(), Qt::ISODate);
            if (!ended.isValid())
                continue;
            item.Ended = ended.toSecsSinceEpoch();
        }
        if (!costOk || !Possible(item))
            continue;
        state.Queue.push_back(item);
    }
    q.finish();
    QSqlQuery tally(*db);
    if (tally.exec(QStringLiteral("SELECT %1 FROM practice_tally").arg(QString::fromLatin1(HistorySchema::TallyColumns)))
        && tally.next()) {
        std::int64_t answers = 0, right = 0, last = 0;
        namespace Column = HistorySchema::TallyColumn;
        if (Whole(tally.value(Column::Answers), answers) && Whole(tally.value(Column::RightAnswers), right)
            && Whole(tally.value(Column::LastGame), last) && right >= 0 && right <= answers && answers <= MostAnswers
            && last >= 0) {
            state.Answers = answers;
            state.RightAnswers = right;
            state.LastGame = last;
        }
    }
    return state;
}

bool TPracticeStore::Save(const TPracticeState& state)
{
    QSqlDatabase* db = File.Writable() ? File.Database() : nullptr;
    if (!db)
        return false;
    TTransaction transaction(*db);
    if (!transaction.Begun())
        return File.Problem(transaction.Error);
    for (const char* table : {"practice", "practice_tally"}) {
        if (const QSqlError e = HistorySchema::Run(*db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
            e.isValid())
            return File.Problem(e);
    }
    QSqlQuery insert(*db);
    insert.prepare(QStringLiteral("INSERT INTO practice (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(QString::fromLatin1(HistorySchema::PracticeColumns)));
    qint64 place = 0;
    for (const TPracticeItem& item : state.Queue) {
        if (item.Drawn())
            continue; // drawn again when wanted
        insert.addBindValue(++place);
        insert.addBindValue(item.Position.Own);
        insert.addBindValue(item.Position.Other);
        insert.addBindValue(item.Position.Turn);
        insert.addBindValue(FinishScores);
        insert.addBindValue(item.Cost);
        insert.addBindValue(QDateTime::fromSecsSinceEpoch(item.Ended, Qt::UTC).toString(Qt::ISODate));
        insert.addBindValue(item.RightInRow);
        insert.addBindValue(item.Answered ? 1 : 0);
        if (!insert.exec())
            return File.Problem(insert.lastError());
    }
    insert.finish();
    QSqlQuery tally(*db);
    tally.prepare(QStringLiteral("INSERT INTO practice_tally (id, %1) VALUES (1, ?, ?, ?)")
                      .arg(QString::fromLatin1(HistorySchema::TallyColumns)));
    tally.addBindValue(qint64(state.Answers));
    tally.addBindValue(qint64(state.RightAnswers));
    tally.addBindValue(qint64(state.LastGame));
    if (!tally.exec())
        return File.Problem(tally.lastError());
    tally.finish();
    if (!transaction.Commit())
        return File.Problem(transaction.Error);
    File.Fine();
    return true;
}
