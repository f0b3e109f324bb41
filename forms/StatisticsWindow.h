#pragma once

#include "GamesModel.h"
#include "History.h"
#include "ui_StatisticsWindow.h"

#include <QWidget>

#include <vector>

// The games of every run at a glance: each mode's tally, how much winning
// chance the person gives away against the computer over time, and every
// game, newest first, any of which can be opened for its review.
class TStatisticsWindow : public QWidget, public Ui::TStatisticsWindow
{
    Q_OBJECT
public:
    // Finished games against the computer on the chart.
    static constexpr int ChartGames = 100;

    explicit TStatisticsWindow(THistory& history, QWidget* parent = nullptr);

    // Reads the history again.
    void Reload();
    // The listed game in a row of GamesTable.
    const TStoredGame& ShownGame(int row) const { return Games.Game(row); }

    static QString ModeName(TPlayMode mode);
    static QString ResultText(const TGameRecord& record);

signals:
    // The person wants to go through this game move by move.
    void ReviewWanted(const TGameRecord& record, const QString& label);
    // Every game was forgotten, and the practice with them.
    void Cleared();

protected:
    // Enter on a listed game opens it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSummaries();
    void ShowChart();
    void ShowGames();
    void ShowMessages();
    void ShowUnreadable();
    // Each column as wide as what it holds, the pages read later included.
    void WidenGameColumns(int first, int last);
    void OpenGame(int row);
    void ClearClick();
    QString RowLabel(const TStoredGame& game) const;

    THistory& History;
    TGamesModel Games;
    // Rows of the file left out of the summaries as unreadable.
    qint64 UnreadableRows = 0;
};
