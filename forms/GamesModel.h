#pragma once

#include "History.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <list>
#include <set>
#include <utility>
#include <vector>

class THistoryThread;

// Every game of the history, newest first. The model knows how many there
// are, so any row can be reached at once; the games themselves are read a
// page at a time, on the history's thread, when a view wants to show them,
// and only the pages last shown are held.
class TGamesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TColumn { When, Mode, Result, Score, Columns };
    static constexpr int Page = 200;
    // Pages held at most, whatever was scrolled through.
    static constexpr std::size_t PagesHeld = 12;

    // `headers` names the columns, in the order of TColumn.
    TGamesModel(THistoryThread& history, QStringList headers, QObject* parent = nullptr);

    // The history now counts `count` games, numbered afresh when
    // `generation` changed; games added since the last count come first.
    void SetCount(qint64 count, qint64 generation);
    // The listed game in a row; null while its page is being read.
    const TStoredGame* Game(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The games of these rows have just been read.
    void RowsRead(int first, int last);

private:
    struct TPage
    {
        qint64 Number = 0;
        std::vector<TStoredGame> Games;
    };

    // Pages count from the oldest game, so that games added later leave
    // every page but the newest as it was.
    qint64 PageOf(int row) const { return (Count - 1 - row) / Page; }
    const TPage* Held(qint64 page) const;
    void Ask(qint64 page) const;
    void Arrived(qint64 generation, qint64 additions, qint64 page, std::vector<TStoredGame> games);

    THistoryThread& History;
    QStringList Headers;
    qint64 Count = 0;
    qint64 Generation = -1;
    // Bumped as games are added to the count.
    qint64 Additions = 0;
    // The most recently shown first.
    mutable std::list<TPage> Pages;
    mutable std::set<qint64> Asked;
};
