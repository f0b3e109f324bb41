#pragma once

#include "GameRecord.h"

#include <cstddef>
#include <vector>

class TStrategy;

// How much winning chance a decision gave away, by named thresholds.
enum class TSlip : std::uint8_t { None, Inaccuracy, Mistake };

constexpr double BestMoveTolerance = 0.0001; // lost less than this: the best move
constexpr double InaccuracyFrom = 0.01;
constexpr double MistakeFrom = 0.05;

// One decision of a game: every throw, pass and give-up is one.
struct TDecisionReview
{
    std::size_t MoveIndex = 0; // into TGameRecord::Moves()
    TMove Move{};
    bool Best = true;
    // The better move where this one was not best (a throw or a pass).
    TMoveKind BetterMove = TMoveKind::Throw;
    double ChanceLost = 0;
    TSlip Slip = TSlip::None;
};

struct TSideReview
{
    int Decisions = 0;
    int BestDecisions = 0;
    double ChanceLost = 0;
    double Luck = 0;
};

// The exact review of one game by the solved strategy. With R the Player's
// result (1 won, 0 lost) and C0 the Player's chance when the game began:
// R - C0 = (Player.Luck - Partner.Luck) - (Player.ChanceLost - Partner.ChanceLost)
// for every finished game.
struct TGameReview
{
    std::vector<TDecisionReview> Decisions;
    // The Player's chance to win before the first move and after each move
    // (MoveCount() + 1 points); after the end, 1 or 0.
    std::vector<double> PlayerChance;
    // Who held the die at each of those points.
    std::vector<TSide> Holder;
    TSideReview Player;
    TSideReview Partner;

    const TSideReview& Of(TSide side) const { return side == TSide::Player ? Player : Partner; }
};

// The strategy must be solved for the record's goal (std::invalid_argument otherwise).
TGameReview ReviewGame(const TStrategy& strategy, const TGameRecord& record);
