/*
 * Measures what each move of a recorded game cost in winning chance, against a strategy solved for
 * the same goal. ReviewGame compares the move made with the better of throwing and passing, and
 * adds the loss, and the luck of a throw, to the side that acted. It also follows the Player's
 * chance and the holder through the game, with one entry for the start and one after each move, so
 * those lists are one longer than Decisions.
 */
#include "GameReview.h"

#include "Strategy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// The graver limit is tested first, and a loss exactly at a limit counts as reaching it.
TSlip SlipOf(double chanceLost)
{
    if (chanceLost >= MistakeFrom)
        return TSlip::Mistake;
    if (chanceLost >= InaccuracyFrom)
        return TSlip::Inaccuracy;
    return TSlip::None;
}

namespace {

// The holder's chance after a throw of `face`: a 1 hands the die over, a face
// that reaches the goal wins.
double ChanceAfterThrow(const TStrategy& strategy, std::int32_t own, std::int32_t other, std::int32_t turn,
                        std::int32_t face)
{
    // The other side now holds the die with an empty turn, so its points go first and its chance
    // is turned round.
    if (face == 1)
        return 1 - strategy.WinChance(other, own, 0);
    if (turn + face >= strategy.Goal() - own)
        return 1;
    return strategy.WinChance(own, other, turn + face);
}

TPosition PositionBefore(const TMove& move)
{
    return {move.PlayerBanked, move.PartnerBanked, move.Turn, move.Holder};
}

double PlayerChanceAt(const TStrategy& strategy, const TPosition& p)
{
    const bool playerHolds = p.Holder == TSide::Player;
    // WinChance speaks for the holder: 0.7 while the Partner holds is 0.3 for the Player.
    const double holder = strategy.WinChance(playerHolds ? p.PlayerBanked : p.PartnerBanked,
                                             playerHolds ? p.PartnerBanked : p.PlayerBanked, p.Turn);
    return playerHolds ? holder : 1 - holder;
}

} // namespace

TGameReview ReviewGame(const TStrategy& strategy, const TGameRecord& record)
{
    if (strategy.Goal() != record.Goal())
        throw std::invalid_argument("ReviewGame: the strategy is solved for goal " + std::to_string(strategy.Goal())
                                    + ", the game was played to " + std::to_string(record.Goal()));
    const std::vector<TMove> moves = record.Moves();
    TGameReview review;
    review.Decisions.reserve(moves.size());
    review.PlayerChance.reserve(moves.size() + 1);
    review.Holder.reserve(moves.size() + 1);
    // Not simply nothing banked: a position arranged before the first move counts as the start.
    const TPosition start = record.PositionAfter(0);
    review.PlayerChance.push_back(PlayerChanceAt(strategy, start));
    review.Holder.push_back(start.Holder);

    for (std::size_t i = 0; i < moves.size(); ++i) {
        const TMove& move = moves[i];
        const std::int32_t own = move.HolderBanked();
        const std::int32_t other = move.WaiterBanked();
        const double throwChance = strategy.ThrowChance(own, other, move.Turn);
        const double passChance = strategy.PassChance(own, other, move.Turn);
        const double best = std::max(throwChance, passChance);

        TDecisionReview decision;
        decision.MoveIndex = i;
        decision.Move = move;
        decision.BetterMove = strategy.ShouldThrow(own, other, move.Turn) ? TMoveKind::Throw : TMoveKind::Pass;
        TSideReview& side = move.Side == TSide::Player ? review.Player : review.Partner;
        switch (move.Kind) {
        case TMoveKind::Throw:
            // If throwing gives 0.55 and passing 0.60, the throw costs 0.05; the better choice
            // costs 0.
            decision.ChanceLost = best - throwChance;
            // Luck is kept apart from the decision: a throw worth 0.55 that leaves 0.62 adds 0.07,
            // whether or not throwing was right.
            side.Luck += ChanceAfterThrow(strategy, own, other, move.Turn, move.Face) - throwChance;
            break;
        case TMoveKind::Pass:
            decision.ChanceLost = best - passChance;
            break;
        // With the holder's best at 0.7, the holder loses 0.7 by giving up and the other side 0.3.
        case TMoveKind::GiveUp:
            // All the side had: the holder's chance, or what the holder's leaves.
            decision.ChanceLost = move.Side == move.Holder ? best : 1 - best;
            break;
        }
        // Within the tolerance a move counts as best even where BetterMove names the other choice.
        decision.Best = decision.ChanceLost < BestMoveTolerance;
        decision.Slip = SlipOf(decision.ChanceLost);
        ++side.Decisions;
        if (decision.Best)
            ++side.BestDecisions;
        side.ChanceLost += decision.ChanceLost;
        review.Decisions.push_back(decision);

        // Each move holds the position before it, so only the last one's is replayed.
        const bool last = i + 1 == moves.size();
        // A position arranged between two moves is already part of the next move's position.
        const TPosition after = last ? record.Final() : PositionBefore(moves[i + 1]);
        const std::optional<TSide> winner = last ? record.Winner() : std::nullopt;
        // A decided game is 1 or 0 outright, since after a give-up the points alone do not show
        // who won. A game without a winner ends on the chance at its last position.
        review.PlayerChance.push_back(winner ? (*winner == TSide::Player ? 1 : 0) : PlayerChanceAt(strategy, after));
        review.Holder.push_back(after.Holder);
    }
    return review;
}
