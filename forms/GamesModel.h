#pragma once

#include "History.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

// Every game of the history, newest first, read a page at a time as the
// person scrolls: each page starts below the last id read, so the ten
// thousandth page costs what the first does.
class TGamesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TColumn { When, Mode, Result, Score, Columns };
    static constexpr int Page = 200;

    // `headers` names the columns, in the order of TColumn.
    TGamesModel(THistory& history, QStringList headers, QObject* parent = nullptr);

    // Forgets what was read and reads the first page again.
    void Reload();
    const TStoredGame& Game(int row) const { return Games.at(static_cast<std::size_t>(row)); }
    // Rows met so far whose record could not be read.
    int Unreadable() const { return Skipped; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    THistory& History;
    QStringList Headers;
    std::vector<TStoredGame> Games;
    std::optional<qint64> Last;
    bool AtEnd = false;
    int Skipped = 0;
};
