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

TSlip SlipOf(double chanceLost);

// One decision of a game: every throw, pass and give-up is one.
struct TDecisionReview
{
    std::size_t MoveIndex = 0; // into TGameRecord::Moves()
    TMove Move{};
    bool Best = true;
    // The better move where this one was not best (a throw or a pass): the
    // holder's best choice at the position. So for a side that gave up while
    // the other held the die it names how the game would have gone on; that
    // side had no move of its own but to wait.
    TMoveKind BetterMove = TMoveKind::Throw;
    // The best choice's chance less the chance of the one made. Giving up
    // loses all the side had: the holder's chance, or for the other side one
    // less the holder's.
    double ChanceLost = 0;
    TSlip Slip = TSlip::None;
};

struct TSideReview
{
    int Decisions = 0;
    int BestDecisions = 0;
    double ChanceLost = 0;
    // Over the side's throws: its chance after the face less its chance of
    // throwing (which counts a throw that reaches the goal as won).
    double Luck = 0;
};

// The exact review of one game by the solved strategy. With R the Player's
// result (1 won, 0 lost) and C0 the Player's chance when the game began:
// R - C0 = (Player.Luck - Partner.Luck) - (Player.ChanceLost - Partner.ChanceLost)
// for every finished game, a give-up by either side included. The strategy's
// chances are the best of their choices exactly, so each throw and give-up
// keeps it to the last digits; a pass can miss by TStrategy::ChanceNoise.
struct TGameReview
{
    std::vector<TDecisionReview> Decisions;
    // The Player's chance to win before the first move and after each move
    // (MoveCount() + 1 points); after a game won or given up, 1 or 0; after
    // a game left unfinished, the chance where it stopped.
    std::vector<double> PlayerChance;
    // Who held the die at each of those points.
    std::vector<TSide> Holder;
    TSideReview Player;
    TSideReview Partner;

    const TSideReview& Of(TSide side) const { return side == TSide::Player ? Player : Partner; }
};

// The strategy must be solved for the record's goal (std::invalid_argument otherwise).
TGameReview ReviewGame(const TStrategy& strategy, const TGameRecord& record);
