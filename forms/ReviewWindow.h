#pragma once

#include "GameReview.h"
#include "ui_ReviewWindow.h"

#include <QWidget>

#include <optional>
#include <vector>

class TGame;
class TStrategySolver;

// The review of a game, beside the game: the choice of game, each side's
// summary, the Player's chance over the game and every decision. It follows
// the game in play unless the person picks another, staying on a game that
// ended until the next one's first move.
class TReviewWindow : public QWidget, public Ui::TReviewWindow
{
    Q_OBJECT
public:
    TReviewWindow(const TGame& game, TStrategySolver& solver, QWidget* owner);

    // Brings the list of games and the review in line with the game; does
    // nothing while the window is closed, since showing it does that.
    void Refresh();
    // Adds a game kept from an earlier run to the list under `label` and shows it.
    void ShowStored(const TGameRecord& record, const QString& label);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TStored
    {
        TGameRecord Record;
        QString Label;
    };

    // Which game a list entry holds: one of this run's by its index in the
    // game's records, or one kept from an earlier run by its index in Stored.
    struct TEntry
    {
        enum class TFrom { Run, Stored };
        TFrom From = TFrom::Run;
        std::size_t Index = 0;

        friend bool operator==(const TEntry&, const TEntry&) = default;
    };

    TEntry LiveEntry() const;
    bool HoldsEndedGame() const;
    static bool Listed(const TGameRecord& record);
    const TGameRecord* RecordOf(const TEntry& entry) const;
    void FillList();
    void Picked(int index);
    void ShowReview();
    void ShowWaiting();
    void AddRows(const TGameReview& review);
    QString Summary(TSide side, const TSideReview& figures) const;
    // The texts of a decision's row, one for each column.
    QStringList RowTexts(std::size_t row, const TDecisionReview& decision) const;
    QString TipOf(int point) const;
    void RowChosen(int row);
    void PointChosen(int point);

    const TGame& Game;
    TStrategySolver& Solver;
    std::vector<TStored> Stored;
    // What the list holds, in its order.
    std::vector<TEntry> Entries;
    // The game shown, and whether it moves on to each new game of the run.
    TEntry ShownGame;
    bool Following = true;
    // The review on display, for the tooltips; the rows belong to RowsGame.
    TGameReview Shown;
    std::optional<TEntry> RowsGame;
};
