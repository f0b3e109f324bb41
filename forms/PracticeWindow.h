#pragma once

#include "PracticeKeeper.h"
#include "ui_PracticeWindow.h"

#include <QWidget>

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
    static constexpr std::size_t DrawnAtOnce = TPracticeKeeper::DrawnAtOnce;

    TPracticeWindow(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game, const TComputerPartner& computer,
                    QWidget* parent = nullptr);

    // Forgets the practice: the history was cleared.
    void Reset();
    // Whether positions are on show.
    bool Ready() const { return Practice.Ready(); }
    const TPractice& Queue() const { return Practice.Queue(); }
    // Every game kept so far has been looked at for mistakes.
    bool CaughtUp() const { return Practice.CaughtUp(); }

protected:
    // Enter throws and Esc passes, as in the game; after an answer Enter goes on.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowCurrent();
    void Answer(bool thrown);
    void Next();
    void ShowTally();
    void Fit();

    TPracticeKeeper Practice;
    bool Answered = false;
};
