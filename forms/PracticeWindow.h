#pragma once

#include "Practice.h"
#include "PracticeStore.h"
#include "ui_PracticeWindow.h"

#include <QWidget>

#include <optional>
#include <random>

class TComputerPartner;
class TGame;
class TGameKeeper;
class TStrategySolver;

// Practice on the person's own mistakes: a position at a time, throw or pass,
// and what each choice was worth. The positions come from the kept games (and
// this run's when the history cannot be used), and what is left to practise is
// kept in the history's file.
class TPracticeWindow : public QWidget, public Ui::TPracticeWindow
{
    Q_OBJECT
public:
    // Positions drawn from the table at a time when the person has none of their own.
    static constexpr std::size_t DrawnAtOnce = 20;

    TPracticeWindow(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game, const TComputerPartner& computer,
                    QWidget* parent = nullptr);

    // Forgets the practice: the history was cleared.
    void Reset();
    // Whether positions are on show: the strategy is solved.
    bool Ready() const { return Strategy != nullptr; }
    const TPractice& Queue() const { return Practice; }

protected:
    // Enter throws and Esc passes, as in the game; after an answer Enter goes on.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Start();
    void TakeIn();
    void ShowCurrent();
    void Answer(bool thrown);
    void Next();
    void ShowTally();
    void Fit();
    void Save();

    TGameKeeper& Keeper;
    TStrategySolver& Solver;
    const TGame& Game;
    const TComputerPartner& Computer;
    const TStrategy* Strategy = nullptr;
    std::optional<TPracticeStore> Store;
    TPractice Practice;
    // This run's records already taken in, when the history cannot be used.
    std::size_t RecordsTaken = 0;
    bool Answered = false;
    std::mt19937 Random {std::random_device {}()};
};
