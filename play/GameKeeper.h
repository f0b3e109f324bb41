#pragma once

#include "History.h"
#include "HistoryThread.h"

#include <QObject>

#include <atomic>
#include <vector>

class TComputerPartner;
class TGame;
class TStrategySolver;

// Keeps every game that ends in the history, with the mode it was played in
// and each side's review. The history lives on a thread of its own and is
// opened only when first needed, so that a run that keeps nothing never loads
// SQLite. A game that ends before the strategy is solved for its review waits
// here. Nothing here stops the game: the history says what went wrong in its
// status.
class TGameKeeper : public QObject
{
    Q_OBJECT
public:
    TGameKeeper(const TGame& game, TStrategySolver& solver, const TComputerPartner& computer,
                QString path = THistory::DefaultPath(), QObject* parent = nullptr);
    // Hands over what is still waiting.
    ~TGameKeeper() override;

    // The last of the game's records has just ended.
    void GameEnded();
    // The program is closing: every waiting game is handed to the history,
    // reviewed (the strategy is solved first if one needs it), and the
    // history is given a short while to write them. False if it did not.
    bool Close();
    // Games ended and not yet handed to the history.
    std::size_t Waiting() const { return Pending.size(); }

    // The history's thread: the one way in for every window that reads it.
    THistoryThread& History() { return Thread; }
    // Games handed to the history that it has not written, so far.
    std::size_t NotKept() const { return Handed - Written.load(); }

signals:
    // Games were handed to the history and written, or not: whoever shows
    // it reads it again.
    void Stored();
    // A game could not be written; `problem` says why, for a person.
    void KeepFailed(const QString& problem);

private:
    void HandOver(bool evenUnreviewed);

    const TGame& Game;
    TStrategySolver& Solver;
    const TComputerPartner& Computer;
    std::vector<TStoredGame> Pending;
    std::size_t Handed = 0;
    // Counted on the history's thread; before Thread, which goes first.
    std::atomic<std::size_t> Written {0};
    THistoryThread Thread;
};
