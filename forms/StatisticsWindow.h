#pragma once

#include "GamesModel.h"
#include "GameTally.h"
#include "HistoryFile.h"
#include "ui_StatisticsWindow.h"

#include <QWidget>

#include <optional>
#include <vector>

class THistoryThread;

// The games of every run at a glance: each mode's tally, how much winning
// chance the person gives away against the computer over time, and every
// game, newest first, any of which can be opened for its review. It shows at
// once and fills in as the history answers from its own thread; while it is
// closed it reads nothing.
class TStatisticsWindow : public QWidget, public Ui::TStatisticsWindow
{
    Q_OBJECT
public:
    // Finished games against the computer on the chart.
    static constexpr int ChartGames = int(TGameTally::ChartGames);

    explicit TStatisticsWindow(THistoryThread& history, QWidget* parent = nullptr);

    // Reads the history's figures again, if the window is open; otherwise
    // when it next opens.
    void Reload();
    // The listed game in a row of GamesTable; null while it is being read.
    const TStoredGame* ShownGame(int row) const { return Games.Game(row); }
    // The history has answered since the window last asked.
    bool Answered() const { return !Asking; }

signals:
    // The person wants to go through this game move by move.
    void ReviewWanted(const TGameRecord& record, const QString& label);
    // Every game was forgotten, and the practice with them.
    void Cleared();

protected:
    // Enter on a listed game opens it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    // What the history answers for the window.
    struct TFigures
    {
        THistoryStatus Status;
        QString Notice;
        QString Path;
        std::vector<TModeSummary> Summaries;
        std::vector<double> Losses;
        qint64 Count = 0;
        qint64 Unreadable = 0;
        qint64 Generation = 0;
    };

private:
    void Show(const TFigures& figures);
    void ShowSummaries(const std::vector<TModeSummary>& summaries);
    void FitSummaryHeight();
    void ShowMessages(const TFigures& figures);
    // Each column as wide as what it holds, the pages read later included.
    void WidenGameColumns(int first, int last);
    void OpenGame(int row);
    void ClearClick();
    QString RowLabel(const TStoredGame& game) const;

    THistoryThread& History;
    TGamesModel Games;
    bool Asking = false;
    QStringList Notices;
    // A game asked for before it was read.
    std::optional<int> WantedRow;
};
