#include "Strategy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int32_t Faces = 6;
// Closer than this, throwing and passing count as equal and the die is thrown.
constexpr double TieTolerance = 1e-12;
// A pair's opening chances are settled once they reproduce themselves this closely.
constexpr double Settled = 1e-14;

// Rows for own = 0, 1, ... lie one after another, each holding `goal` blocks
// of goal - own turn totals.
std::size_t RowStart(std::int32_t goal, std::int32_t own, std::int32_t other)
{
    const auto g = static_cast<std::size_t>(goal);
    const auto o = static_cast<std::size_t>(own);
    const std::size_t earlierTurns = o * (2 * g - o + 1) / 2;
    return g * earlierTurns + static_cast<std::size_t>(other) * (g - o);
}

// One side's turn from a given pair of banked scores: the chance at every
// turn total short of the goal, how that chance moves with the opponent's
// chance at the start of their own turn, and the choice made there.
struct TRow
{
    explicit TRow(std::int32_t goal)
        : Chance(static_cast<std::size_t>(goal + Faces))
        , Slope(Chance.size())
        , Throws(static_cast<std::size_t>(goal))
    {
    }

    std::vector<double> Chance;
    std::vector<double> Slope;
    std::vector<char> Throws;
};

struct TGap
{
    double Value; // what the opening chance comes to, less the guess it started from
    double Slope;
};

// Positions whose banked scores add up to a given sum lead only to larger sums,
// apart from the two openings (own, other, 0) and (other, own, 0), which lead
// to each other through a throw of 1. So the sums are solved from the top down,
// a pair at a time, finding the pair's two openings by a safeguarded Newton
// search: each turn is piecewise linear in the opponent's opening chance.
class TSolver
{
public:
    TSolver(std::int32_t goal, std::vector<float>& chance, std::vector<bool>& throws)
        : Goal(goal)
        , Chance(chance)
        , Throws(throws)
        , Opening(static_cast<std::size_t>(goal) * static_cast<std::size_t>(goal))
        , Mover(goal)
        , Opponent(goal)
    {
    }

    void Run()
    {
        for (std::int32_t sum = 2 * (Goal - 1); sum >= 0; --sum)
            for (std::int32_t a = std::max(0, sum - (Goal - 1)); a <= sum / 2; ++a)
                SolvePair(a, sum - a);
    }

private:
    double& OpeningOf(std::int32_t own, std::int32_t other)
    {
        return Opening[static_cast<std::size_t>(own) * static_cast<std::size_t>(Goal) + static_cast<std::size_t>(other)];
    }

    // Fills `row` for the mover at (own, other), given the opponent's chance
    // at (other, own, 0); returns the mover's chance at turn 0 and its slope.
    TGap Turn(std::int32_t own, std::int32_t other, double opponent, TRow& row)
    {
        const std::int32_t span = Goal - own;
        std::fill_n(row.Chance.begin() + span, Faces, 1.0);
        std::fill_n(row.Slope.begin() + span, Faces, 0.0);
        for (std::int32_t turn = span - 1; turn >= 0; --turn) {
            double ahead = 0;
            double aheadSlope = 0;
            for (std::int32_t face = 2; face <= Faces; ++face) {
                ahead += row.Chance[static_cast<std::size_t>(turn + face)];
                aheadSlope += row.Slope[static_cast<std::size_t>(turn + face)];
            }
            const double throwChance = (1 - opponent + ahead) / Faces;
            const double passChance = 1 - (turn == 0 ? opponent : OpeningOf(other, own + turn));
            const auto at = static_cast<std::size_t>(turn);
            row.Throws[at] = throwChance >= passChance - TieTolerance;
            if (throwChance >= passChance) {
                row.Chance[at] = throwChance;
                row.Slope[at] = (aheadSlope - 1) / Faces;
            } else {
                row.Chance[at] = passChance;
                row.Slope[at] = turn == 0 ? -1 : 0;
            }
        }
        return {row.Chance[0], row.Slope[0]};
    }

    // From a guess at b's opening chance, what it comes to after a's turn and
    // then b's; for a == b a single turn closes the loop.
    TGap Gap(std::int32_t a, std::int32_t b, double guess)
    {
        const TGap first = Turn(a, b, guess, Mover);
        if (a == b)
            return {first.Value - guess, first.Slope - 1};
        const TGap second = Turn(b, a, first.Value, Opponent);
        return {second.Value - guess, first.Slope * second.Slope - 1};
    }

    void SolvePair(std::int32_t a, std::int32_t b)
    {
        // The gap falls from >= 0 at a guess of 0 to <= 0 at 1, so the bracket
        // always holds the answer, and a Newton step that leaves it is replaced
        // by halving.
        double low = 0;
        double high = 1;
        double guess = 0.5;
        for (;;) {
            const TGap gap = Gap(a, b, guess);
            if (std::abs(gap.Value) <= Settled)
                break;
            (gap.Value > 0 ? low : high) = guess;
            if (high - low <= Settled)
                break;
            double next = guess - gap.Value / gap.Slope;
            if (!(next > low && next < high))
                next = low + (high - low) / 2;
            guess = next;
        }
        Keep(a, b, Mover);
        if (a != b)
            Keep(b, a, Opponent);
    }

    void Keep(std::int32_t own, std::int32_t other, const TRow& row)
    {
        OpeningOf(own, other) = row.Chance[0];
        const std::size_t start = RowStart(Goal, own, other);
        for (std::int32_t turn = 0; turn < Goal - own; ++turn) {
            const auto at = static_cast<std::size_t>(turn);
            Chance[start + at] = static_cast<float>(row.Chance[at]);
            Throws[start + at] = row.Throws[at] != 0;
        }
    }

    std::int32_t Goal;
    std::vector<float>& Chance;
    std::vector<bool>& Throws;
    std::vector<double> Opening; // (own, other, 0), at full precision while solving
    TRow Mover;
    TRow Opponent;
};

} // namespace

TStrategy::TStrategy(std::int32_t goal)
    : GoalScores(goal)
{
    if (goal < 1 || goal > MaxGoal)
        throw std::invalid_argument("TStrategy: goal " + std::to_string(goal) + " is outside 1.."
                                    + std::to_string(MaxGoal));
    Solve();
}

void TStrategy::Solve()
{
    const std::size_t states = RowStart(GoalScores, GoalScores, 0);
    Chance.assign(states, 0.0f);
    Throws.assign(states, false);
    TSolver(GoalScores, Chance, Throws).Run();
}

std::size_t TStrategy::Index(std::int32_t own, std::int32_t other, std::int32_t turn) const
{
    // turn is compared with goal - own rather than own + turn with goal, which could overflow.
    if (own < 0 || own >= GoalScores || other < 0 || other >= GoalScores || turn < 0 || turn >= GoalScores - own)
        throw std::out_of_range("TStrategy: own " + std::to_string(own) + ", other " + std::to_string(other)
                                + ", turn " + std::to_string(turn) + " is not a position of a game to "
                                + std::to_string(GoalScores));
    return RowStart(GoalScores, own, other) + static_cast<std::size_t>(turn);
}

bool TStrategy::ShouldThrow(std::int32_t own, std::int32_t other, std::int32_t turn) const
{
    return Throws[Index(own, other, turn)];
}

double TStrategy::WinChance(std::int32_t own, std::int32_t other, std::int32_t turn) const
{
    // Not the stored chance of this position, which may differ by a rounding:
    // the identity a review rests on needs chances that are their own choices' best.
    return std::max(ThrowChance(own, other, turn), PassChance(own, other, turn));
}

double TStrategy::ThrowChance(std::int32_t own, std::int32_t other, std::int32_t turn) const
{
    const std::size_t at = Index(own, other, turn);
    double chance = 1 - Chance[Index(other, own, 0)];
    // Faces that reach the goal win; the others stay in this row, turn + face along.
    for (std::int32_t face = 2; face <= Faces; ++face)
        chance += turn + face >= GoalScores - own ? 1 : Chance[at + static_cast<std::size_t>(face)];
    return chance / Faces;
}

double TStrategy::PassChance(std::int32_t own, std::int32_t other, std::int32_t turn) const
{
    Index(own, other, turn);
    return 1 - Chance[Index(other, own + turn, 0)];
}

std::size_t TStrategy::MemoryKept() const
{
    return sizeof(*this) + Chance.capacity() * sizeof(float) + Throws.capacity() / 8;
}
