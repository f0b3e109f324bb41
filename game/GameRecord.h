#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TSide : std::uint8_t { Player, Partner };

constexpr TSide Opponent(TSide side)
{
    return side == TSide::Player ? TSide::Partner : TSide::Player;
}

enum class TMoveKind : std::uint8_t { Throw, Pass, GiveUp };

// How a game ended; InPlay while it goes on.
enum class TOutcome : std::uint8_t { InPlay, Won, GivenUp, Abandoned };

// One step of a game as it was played, with the position it was taken from.
struct TMove
{
    TMoveKind Kind;
    // Who acted: the thrower, the passer, or the side that gave up (against the
    // computer the person gives up even while the computer holds the die).
    TSide Side;
    // Who held the die before the move.
    TSide Holder;
    // The face thrown, 1..6; 0 for a pass or a give-up.
    std::int32_t Face;
    // The banked points of both sides and the holder's points this turn, before the move.
    std::int32_t PlayerBanked;
    std::int32_t PartnerBanked;
    std::int32_t Turn;

    // The position as the side that acted sees it.
    std::int32_t Own() const { return Side == TSide::Player ? PlayerBanked : PartnerBanked; }
    std::int32_t Other() const { return Side == TSide::Player ? PartnerBanked : PlayerBanked; }
    // The holder's view, the one the strategy's tables are indexed by.
    std::int32_t HolderBanked() const { return Holder == TSide::Player ? PlayerBanked : PartnerBanked; }
    std::int32_t WaiterBanked() const { return Holder == TSide::Player ? PartnerBanked : PlayerBanked; }

    bool operator==(const TMove&) const = default;
};

// The banked points and the turn between moves.
struct TPosition
{
    std::int32_t PlayerBanked = 0;
    std::int32_t PartnerBanked = 0;
    std::int32_t Turn = 0;
    TSide Holder = TSide::Player;

    bool operator==(const TPosition&) const = default;
};

// Everything needed to replay one game: who began, then one byte per move.
// The positions are not stored but recomputed, so a thousand games of a run
// cost about a hundred kilobytes. A position set from outside the rules (a
// test arranging a game) is kept as a mark of its own, so the replay still
// follows the live game.
class TGameRecord
{
public:
    TGameRecord() = default;
    TGameRecord(std::int32_t number, TSide starter, std::int32_t goal);

    std::int32_t Number() const { return GameNumber; }
    TSide Starter() const { return First; }
    std::int32_t Goal() const { return GoalScores; }
    TOutcome Outcome() const { return Result; }
    // The winner of a game that was won or given up.
    std::optional<TSide> Winner() const;
    std::size_t MoveCount() const { return Count; }
    bool HasThrows() const;

    // Appending checks the move is legal from where the game stands (a throw's
    // face 1..6, nothing after the end) and throws std::logic_error otherwise.
    void AddThrow(std::int32_t face);
    void AddPass();
    void AddGiveUp(TSide side);
    // A game left before its end: counted only if someone threw.
    void Abandon();
    // The game goes on from this position instead of the one the moves led to.
    void AddArranged(const TPosition& position);

    // Every move with the position before it, in order.
    std::vector<TMove> Moves() const;
    // The position after the first `moves` moves.
    TPosition PositionAfter(std::size_t moves) const;
    TPosition Final() const { return Current; }

    // The moves as text ('1'..'6' a throw, 'p' a pass, 'g'/'G' the Player/Partner
    // giving up, '@a,b,t,h;' an arranged position), for keeping a record on
    // disk; FromText checks every move.
    std::string ToText() const;
    // The longest text a kept record may have. No rule bounds a game: two
    // people may pass an empty turn for ever. A game that banks points takes
    // about a hundred moves, and one of 10,000 only comes of passing empty
    // turns thousands of times over (a key held down for seven minutes), so no
    // game worth keeping is longer; one that is, is not kept, and a longer
    // text read from outside is refused before anything of it is parsed.
    static constexpr std::size_t MaxTextLength = 10000;
    // A record read from outside is taken only if it is one the rules could
    // have made: no longer than MaxTextLength, every move legal where it was
    // made (nothing after the end), every arranged position inside the goal
    // (both banked scores below it, the holder's banked points and turn too),
    // and the outcome the one the moves lead to; otherwise nothing.
    static std::optional<TGameRecord> FromText(std::int32_t number, TSide starter, std::int32_t goal,
                                               TOutcome outcome, const std::string& moves);

    // Bytes this record holds, itself included.
    std::size_t MemoryKept() const { return sizeof(*this) + Codes.capacity(); }

    bool operator==(const TGameRecord&) const = default;

private:
    // Steps over the code at i (and an arranged position's bytes), returning the next index.
    std::size_t Apply(std::size_t i, TPosition& position) const;
    void Append(std::uint8_t code);
    void End(TOutcome outcome);

    std::int32_t GameNumber = 0;
    std::int32_t GoalScores = 0;
    TSide First = TSide::Player;
    TOutcome Result = TOutcome::InPlay;
    std::vector<std::uint8_t> Codes;
    std::size_t Count = 0; // moves, not counting arranged positions
    TPosition Current;
};
