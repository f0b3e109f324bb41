#include "PolicyChance.h"

#include "Strategy.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr std::int32_t Faces = 6;

// The perfect side's chance to win from a position of a turn, as a constant
// plus a multiple of the unknown chance at the same banked points with the
// other side to move (where a 1 sends the game back).
struct TLinear
{
    double Constant = 0;
    double Back = 0;
};

} // namespace

double ChanceAgainstPerfect(const TStrategy& strategy, const TThrowChoice& choice)
{
    return TAgainstPerfect(strategy).Chance(choice);
}

TAgainstPerfect::TAgainstPerfect(const TStrategy& strategy)
    : Goal(strategy.Goal())
    , PerfectThrows(static_cast<std::size_t>(Goal) * static_cast<std::size_t>(Goal) * static_cast<std::size_t>(Goal))
{
    std::size_t at = 0;
    for (std::int32_t own = 0; own < Goal; ++own)
        for (std::int32_t other = 0; other < Goal; ++other, at += static_cast<std::size_t>(Goal))
            for (std::int32_t turn = 0; own + turn < Goal; ++turn)
                PerfectThrows[at + static_cast<std::size_t>(turn)] = strategy.ShouldThrow(own, other, turn) ? 1 : 0;
}

// A Markov chain over banked points: within one pair of banked points a turn
// either banks more (a pair already solved, since the pairs are taken from the
// highest sum down) or throws a 1, which hands the same pair to the other
// side. That leaves two unknowns per pair, solved at once.
double TAgainstPerfect::Chance(const TThrowChoice& choice) const
{
    const std::int32_t goal = Goal;
    const auto at = [goal](std::int32_t a, std::int32_t b) { return static_cast<std::size_t>(a * goal + b); };
    // Perfect play to move (f) or the other side to move (g), both as the
    // perfect side's chance; a is always the perfect side's banked points, b the other's.
    std::vector<double> f(static_cast<std::size_t>(goal * goal)), g(f.size());
    std::vector<TLinear> turn(static_cast<std::size_t>(goal + Faces));
    const auto throwOn = [&turn](std::int32_t t, std::int32_t banked, std::int32_t goal) {
        TLinear v;
        v.Back = 1.0 / Faces;
        for (std::int32_t d = 2; d <= Faces; ++d) {
            if (banked + t + d < goal) {
                v.Constant += turn[static_cast<std::size_t>(t + d)].Constant / Faces;
                v.Back += turn[static_cast<std::size_t>(t + d)].Back / Faces;
            }
        }
        return v;
    };
    for (std::int32_t sum = 2 * (goal - 1); sum >= 0; --sum) {
        for (std::int32_t a = std::max(0, sum - goal + 1); a <= std::min(sum, goal - 1); ++a) {
            const std::int32_t b = sum - a;
            const char* throws = &PerfectThrows[static_cast<std::size_t>(a * goal + b) * static_cast<std::size_t>(goal)];
            for (std::int32_t t = goal - 1 - a; t >= 0; --t) {
                TLinear v;
                if (throws[t] != 0) {
                    v = throwOn(t, a, goal);
                    for (std::int32_t d = 2; d <= Faces; ++d)
                        if (a + t + d >= goal)
                            v.Constant += 1.0 / Faces;
                } else if (t == 0) {
                    v.Back = 1;
                } else {
                    v.Constant = g[at(a + t, b)];
                }
                turn[static_cast<std::size_t>(t)] = v;
            }
            const TLinear perfect = turn[0];
            // The other side's turn: a throw that reaches the goal loses for
            // the perfect side, so it adds nothing.
            for (std::int32_t t = goal - 1 - b; t >= 0; --t) {
                TLinear v;
                if (choice(b, a, t))
                    v = throwOn(t, b, goal);
                else if (t == 0)
                    v.Back = 1;
                else
                    v.Constant = f[at(a, b + t)];
                turn[static_cast<std::size_t>(t)] = v;
            }
            const TLinear other = turn[0];
            const double mine = (perfect.Constant + perfect.Back * other.Constant) / (1 - perfect.Back * other.Back);
            f[at(a, b)] = mine;
            g[at(a, b)] = other.Constant + other.Back * mine;
        }
    }
    return 1 - (f[at(0, 0)] + g[at(0, 0)]) / 2;
}
