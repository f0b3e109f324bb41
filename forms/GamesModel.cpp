#include "GamesModel.h"

#include "StatisticsWindow.h"

#include <QLocale>

namespace {

// The points each side banked: a winning throw banks its turn, a turn cut
// short by a give-up or by leaving is not counted.
QString FinalScore(const TGameRecord& record)
{
    const TPosition final = record.Final();
    return QStringLiteral("%1 : %2").arg(final.PlayerBanked).arg(final.PartnerBanked);
}

} // namespace

TGamesModel::TGamesModel(THistory& history, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), History(history), Headers(std::move(headers))
{
}

void TGamesModel::Reload()
{
    beginResetModel();
    Games.clear();
    Last.reset();
    AtEnd = false;
    Skipped = 0;
    endResetModel();
    fetchMore({});
}

int TGamesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(Games.size());
}

int TGamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant TGamesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TStoredGame& game = Game(index.row());
    if (role == Qt::TextAlignmentRole)
        return index.column() == Score ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case When:
        return QLocale().toString(game.Ended.toLocalTime(), QLocale::ShortFormat);
    case Mode:
        return TStatisticsWindow::ModeName(game.Mode);
    case Result:
        return TStatisticsWindow::ResultText(game.Record);
    case Score:
        return FinalScore(game.Record);
    default:
        return {};
    }
}

QVariant TGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Headers.size())
        return Headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TGamesModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !AtEnd;
}

void TGamesModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    TGamePage page;
    // A page of nothing but unreadable rows would leave the view nothing to
    // scroll to, and it would ask no more.
    do {
        page = History.Older(Last, Page);
        AtEnd = page.End;
        Skipped += page.Unreadable;
        if (!page.Games.empty() || page.Unreadable > 0)
            Last = page.Last;
    } while (page.Games.empty() && !AtEnd);
    if (page.Games.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(page.Games.size()) - 1);
    std::move(page.Games.begin(), page.Games.end(), std::back_inserter(Games));
    endInsertRows();
}
