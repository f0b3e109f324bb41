#pragma once

#include "History.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <vector>

class TComputerPartner;
class TGame;
class TStrategySolver;

// Keeps every game that ends in the history, with the mode it was played in
// and each side's review. The history is opened only when first needed, so
// that a run that keeps nothing never loads SQLite: on a worker thread when
// the first game ends, or at once when a window asks for History(). A game
// that ends before it is open, or before the strategy is solved for its
// review, waits here and is written when both are ready. Nothing here stops
// the game: the history says what went wrong in its status.
class TGameKeeper : public QObject
{
    Q_OBJECT
public:
    TGameKeeper(const TGame& game, TStrategySolver& solver, const TComputerPartner& computer,
                QString path = THistory::DefaultPath(), QObject* parent = nullptr);
    // Writes what is still waiting.
    ~TGameKeeper() override;

    // The last of the game's records has just ended.
    void GameEnded();
    // Writes every waiting game now, reviewed: opens the history or waits for
    // its opening, and solves the game first if a waiting game needs it. For
    // the program's close, and for a window about to read the history.
    void Flush();
    // Games ended and not yet handed to the history.
    std::size_t Waiting() const { return Pending.size(); }

    // The history, opened here on first need, with every game that could be
    // reviewed written: the one way in for every window that reads it.
    THistory& History();
    // Games handed to the history that it could not write, so far.
    std::size_t NotKept() const;

signals:
    // Games were handed to the history: whoever shows it reads it again.
    void Stored();
    // A game could not be written; `problem` says why, for a person.
    void KeepFailed(const QString& problem);

private:
    void StartOpening();
    void Opened();
    void WritePending(bool evenUnreviewed);

    const TGame& Game;
    TStrategySolver& Solver;
    const TComputerPartner& Computer;
    std::unique_ptr<THistory> Store;
    QFutureWatcher<void> Opening;
    bool OpeningStarted = false;
    bool IsOpen = false;
    std::vector<TStoredGame> Pending;
};
