#pragma once

#include "Practice.h"

#include <QObject>

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

class TComputerPartner;
class TGame;
class TGameKeeper;
class TStrategy;
class TStrategySolver;

// The practice in play: the queue of positions the person got wrong, read
// from the history's file, fed with the mistakes of every game kept since,
// and kept there after each answer. The games are reviewed and the file read
// and written on the history's thread: the queue is ready as soon as what was
// kept is read, and the mistakes of new games join it when they are found,
// never under a position on show. Whoever shows it listens to Changed.
class TPracticeKeeper : public QObject
{
    Q_OBJECT
public:
    // Positions drawn from the table at a time when the person has none of their own.
    static constexpr std::size_t DrawnAtOnce = 20;
    // Games reviewed at a time on the history's thread, so that a game that
    // ends meanwhile waits no longer than that to be written.
    static constexpr int GamesAtOnce = 500;

    TPracticeKeeper(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game, const TComputerPartner& computer,
                    QObject* parent = nullptr);

    // Positions are on show: the strategy is solved, what was kept is read,
    // and the queue has something in it.
    bool Ready() const { return Started() && !Practice.Empty(); }
    const TPractice& Queue() const { return Practice; }
    // The front position's verdict; the queue moves on, and is kept.
    TPracticeVerdict Answer(bool thrown);
    // The next position: the mistakes found meanwhile join the queue first.
    void Next();
    // Forgets the practice: the history was cleared.
    void Reset();
    // Every game kept so far has been looked at for mistakes.
    bool CaughtUp() const { return Started() && !Searching; }

signals:
    // The queue changed while nothing was on show: show its front.
    void Changed();

private:
    struct TFound
    {
        std::vector<TPracticeItem> Items;
        std::int64_t Last = 0;
        bool More = false;
    };

    bool Started() const { return Strategy != nullptr && Loaded; }
    void Start();
    void TakeKept(TPracticeState state, bool usable);
    void TakeIn();
    void Found(TFound found);
    void Merge();
    void Save();

    TGameKeeper& Keeper;
    TStrategySolver& Solver;
    const TGame& Game;
    const TComputerPartner& Computer;
    const TStrategy* Strategy = nullptr;
    TPractice Practice;
    bool Loaded = false;
    // The history's file can be read: the mistakes come from its games,
    // else from this run's as the person plays them.
    bool FromHistory = false;
    std::size_t RecordsTaken = 0;
    // A search for new mistakes is under way; another is wanted after it.
    bool Searching = false;
    bool SearchAgain = false;
    // Found and not yet in the queue, with the last game they come from.
    std::vector<TPracticeItem> Arrived;
    std::optional<std::int64_t> ArrivedLast;
    // Bumped by Reset: what a search started before brings is dropped.
    int Round = 0;
    std::mt19937 Random {std::random_device {}()};
};
