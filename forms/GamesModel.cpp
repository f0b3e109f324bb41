#include "GamesModel.h"

#include "GameWords.h"
#include "HistoryThread.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// The points each side banked: a winning throw banks its turn, a turn cut
// short by a give-up or by leaving is not counted.
QString FinalScore(const TGameRecord& record)
{
    const TPosition final = record.Final();
    return QStringLiteral("%1 : %2").arg(final.PlayerBanked).arg(final.PartnerBanked);
}

} // namespace

TGamesModel::TGamesModel(THistoryThread& history, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), History(history), Headers(std::move(headers))
{
}

void TGamesModel::SetCount(qint64 count, qint64 generation)
{
    const qint64 shown = std::min<qint64>(count, std::numeric_limits<int>::max());
    if (generation != Generation || shown < Count) {
        beginResetModel();
        Generation = generation;
        Count = shown;
        Pages.clear();
        Asked.clear();
        endResetModel();
        return;
    }
    if (shown == Count)
        return;
    // The newest page had room for the games added: it is read again.
    const qint64 newest = (Count - 1) / Page;
    Pages.remove_if([newest](const TPage& page) { return page.Number == newest; });
    Asked.erase(newest);
    ++Additions;
    beginInsertRows({}, 0, int(shown - Count) - 1);
    Count = shown;
    endInsertRows();
}

const TGamesModel::TPage* TGamesModel::Held(qint64 page) const
{
    const auto found = std::find_if(Pages.begin(), Pages.end(), [page](const TPage& p) { return p.Number == page; });
    if (found == Pages.end())
        return nullptr;
    Pages.splice(Pages.begin(), Pages, found);
    return &Pages.front();
}

const TStoredGame* TGamesModel::Game(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const qint64 page = PageOf(row);
    const TPage* held = Held(page);
    if (!held) {
        Ask(page);
        return nullptr;
    }
    const auto index = std::size_t(Count - 1 - row - page * Page);
    return index < held->Games.size() ? &held->Games[index] : nullptr;
}

void TGamesModel::Ask(qint64 page) const
{
    if (!Asked.insert(page).second)
        return;
    auto* self = const_cast<TGamesModel*>(this);
    History.Ask(
        this,
        [page, generation = Generation](THistory& history) {
            std::vector<TStoredGame> games;
            if (history.Generation() == generation)
                games = history.Games(page * Page, Page);
            return std::make_pair(page, std::move(games));
        },
        [self, generation = Generation, additions = Additions](std::pair<qint64, std::vector<TStoredGame>> read) {
            self->Arrived(generation, additions, read.first, std::move(read.second));
        });
}

void TGamesModel::Arrived(qint64 generation, qint64 additions, qint64 page, std::vector<TStoredGame> games)
{
    // The newest page, read before games were added to it, is read again.
    if (generation != Generation || (additions != Additions && page == (Count - 1) / Page))
        return;
    Asked.erase(page);
    Pages.push_front({page, std::move(games)});
    while (Pages.size() > PagesHeld)
        Pages.pop_back();
    // The page's rows, newest first: its last game is the highest row.
    const int first = int(std::max<qint64>(0, Count - 1 - (page * Page + Page - 1)));
    const int last = int(std::min<qint64>(Count - 1, Count - 1 - page * Page));
    emit dataChanged(index(first, 0), index(last, Columns - 1));
    emit RowsRead(first, last);
}

int TGamesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(Count);
}

int TGamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant TGamesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Score ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const TStoredGame* game = Game(index.row());
    if (!game)
        return index.column() == When ? QStringLiteral("…") : QString();
    switch (index.column()) {
    case When:
        return QLocale().toString(game->Ended.toLocalTime(), QLocale::ShortFormat);
    case Mode:
        return TGameWords::Mode(game->Mode);
    case Result:
        return TGameWords::Result(game->Record);
    case Score:
        return FinalScore(game->Record);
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
