#pragma once

#include "GameReview.h"
#include "PlayMode.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

class TStrategy;

// A throw-or-pass choice to practise, as the mover saw it.
struct TPracticePosition
{
    std::int32_t Own = 0;
    std::int32_t Other = 0;
    std::int32_t Turn = 0;

    bool operator==(const TPracticePosition&) const = default;
};

struct TPracticeItem
{
    TPracticePosition Position;
    // The winning chance the wrong choice gave away.
    double Cost = 0;
    // When the game it came from ended, in seconds since 1970 UTC; 0 for a
    // position drawn from the table.
    std::int64_t Ended = 0;
    // Right answers in a row; two retire it.
    std::int32_t RightInRow = 0;
    // Answered at all: a new position is placed by its cost only among others
    // not yet answered.
    bool Answered = false;

    bool Drawn() const { return Ended == 0; }
    bool operator==(const TPracticeItem&) const = default;
};

// Everything the practice keeps between runs.
struct TPracticeState
{
    std::vector<TPracticeItem> Queue;
    std::int64_t Answers = 0;
    std::int64_t RightAnswers = 0;
    // The last kept game whose mistakes have been taken in.
    std::int64_t LastGame = 0;

    bool operator==(const TPracticeState&) const = default;
};

// How one answer measured up: the mover's chance after each choice, both
// sides perfect from there.
struct TPracticeVerdict
{
    bool Right = false;
    double ThrowChance = 0;
    double PassChance = 0;
};

// Choices whose chances lie closer than this count either answer right: the
// answer shows them to one decimal of a percent.
constexpr double PracticeTie = 0.0005;
// Positions drawn from the table when the person has no mistakes of their own.
constexpr double DrawnFrom = 0.02;

// A queue of positions, the costliest first. A right answer sends the position
// to the back, two in a row retire it; a wrong one brings it back after three others.
class TPractice
{
public:
    static constexpr std::size_t ComesBackAfter = 3;
    static constexpr std::int32_t RetiredAfter = 2;
    // More than a person can go through: beyond it the cheapest unanswered
    // positions make way, and the queue stays quick to keep after each answer.
    static constexpr std::size_t MaxQueued = 500;

    TPractice() = default;
    explicit TPractice(TPracticeState state) : State(std::move(state)) {}

    const TPracticeState& Saved() const { return State; }
    bool Empty() const { return State.Queue.empty(); }
    std::size_t Remaining() const { return State.Queue.size(); }
    // The front of the queue; Empty() must be false.
    const TPracticeItem& Current() const { return State.Queue.front(); }
    bool OnlyDrawn() const;

    // New positions go before every unanswered one that cost less; one already
    // queued is left where it is. Own positions replace drawn ones. Past
    // MaxQueued the cheapest unanswered one goes.
    void Add(std::vector<TPracticeItem> items);
    // Answers the front position.
    void Answer(bool right);
    void Clear() { State = {}; }
    void SetLastGame(std::int64_t id) { State.LastGame = id; }

private:
    TPracticeState State;
};

// The choices to throw or to pass that lost InaccuracyFrom or more: against
// the computer the Player's, between two people both sides'.
std::vector<TPracticeItem> MistakesOf(const TGameReview& review, TPlayMode mode, std::int64_t ended);

// What of `items` a queue may take in: the costliest position of each kind,
// the `count` costliest of those, costliest first. A queue adding them ends
// as it would adding every item, as long as `count` is at least twice the
// queue's MaxQueued: no more positions than it holds can be passed over as
// queued already.
std::vector<TPracticeItem> Costliest(std::vector<TPracticeItem> items, std::size_t count);

// The verdict on throwing (or passing) at the position.
TPracticeVerdict Judge(const TStrategy& strategy, const TPracticePosition& position, bool thrown);

// Up to `count` different positions where the wrong choice costs DrawnFrom or
// more, with something in the turn, the costliest first.
std::vector<TPracticeItem> DrawPositions(const TStrategy& strategy, std::size_t count, std::mt19937& random);
