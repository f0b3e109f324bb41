#include "StrengthBench.h"

#include "Game.h"
#include "SelfPlay.h"
#include "Strategy.h"
#include "Strength.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// The optimal side's chance to win when the side to move holds nothing this
// turn, as a constant plus a multiple of the unknown chance at the same
// banked points with the other side to move (where a 1 sends the game back).
struct TLinear
{
    double Constant = 0;
    double Back = 0;
};

// Exact by a Markov chain over banked points: within one pair of banked
// points a turn either banks more (a position already solved, since the pairs
// are taken from the highest sum down) or throws a 1, which hands the same
// pair to the other side. That leaves two unknowns per pair, solved at once.
double ExactChance(const TStrategy& strategy, std::int32_t mark)
{
    const std::int32_t goal = strategy.Goal();
    const auto at = [goal](std::int32_t a, std::int32_t b) { return static_cast<std::size_t>(a * goal + b); };
    // Optimal to move (f) or the side that passes at the mark to move (g);
    // a is always the optimal side's banked points, b the other's.
    std::vector<double> f(static_cast<std::size_t>(goal * goal)), g(f.size());
    std::vector<TLinear> turn(static_cast<std::size_t>(goal + 6));
    for (std::int32_t sum = 2 * (goal - 1); sum >= 0; --sum) {
        for (std::int32_t a = std::max(0, sum - goal + 1); a <= std::min(sum, goal - 1); ++a) {
            const std::int32_t b = sum - a;
            // The optimal side's turn, its points t from the highest down.
            for (std::int32_t t = goal - 1 - a; t >= 0; --t) {
                TLinear v;
                if (strategy.ShouldThrow(a, b, t)) {
                    v.Back = 1.0 / 6;
                    for (std::int32_t d = 2; d <= 6; ++d) {
                        if (a + t + d >= goal) {
                            v.Constant += 1.0 / 6;
                        } else {
                            v.Constant += turn[static_cast<std::size_t>(t + d)].Constant / 6;
                            v.Back += turn[static_cast<std::size_t>(t + d)].Back / 6;
                        }
                    }
                } else if (t == 0) {
                    v.Back = 1;
                } else {
                    v.Constant = g[at(a + t, b)];
                }
                turn[static_cast<std::size_t>(t)] = v;
            }
            const TLinear optimal = turn[0];
            // The other side's turn: it throws below the mark, and every
            // position it reaches is solved or sends the game back.
            for (std::int32_t t = goal - 1 - b; t >= 0; --t) {
                TLinear v;
                if (t < mark) {
                    v.Back = 1.0 / 6;
                    for (std::int32_t d = 2; d <= 6; ++d) {
                        if (b + t + d < goal) {
                            v.Constant += turn[static_cast<std::size_t>(t + d)].Constant / 6;
                            v.Back += turn[static_cast<std::size_t>(t + d)].Back / 6;
                        }
                    }
                } else {
                    v.Constant = f[at(a, b + t)];
                }
                turn[static_cast<std::size_t>(t)] = v;
            }
            const TLinear other = turn[0];
            const double mine = (optimal.Constant + optimal.Back * other.Constant) / (1 - optimal.Back * other.Back);
            f[at(a, b)] = mine;
            g[at(a, b)] = other.Constant + other.Back * mine;
        }
    }
    return (f[at(0, 0)] + g[at(0, 0)]) / 2;
}

double PlayedChance(const TStrategy& strategy, std::int32_t mark, int games)
{
    std::mt19937 dice(1234);
    const TPolicy optimal = OptimalPolicy(strategy);
    const TPolicy holder = PassAtPolicy(mark);
    int won = 0;
    for (int i = 0; i < games; ++i) {
        const TSide starter = i % 2 == 0 ? TSide::Player : TSide::Partner;
        if (PlayGame(i + 1, starter, strategy.Goal(), optimal, holder, dice).Winner() == TSide::Player)
            ++won;
    }
    return static_cast<double>(won) / games;
}

} // namespace

std::vector<TStrengthFigures> MeasureStrengths(int gamesPlayed)
{
    const TStrategy strategy(FinishScores);
    std::vector<TStrengthFigures> figures;
    for (const TStrength strength : {TStrength::Novice, TStrength::Amateur}) {
        TStrengthFigures f;
        f.PassMark = PassMark(strength);
        f.Exact = ExactChance(strategy, f.PassMark);
        f.GamesPlayed = gamesPlayed;
        f.Played = PlayedChance(strategy, f.PassMark, gamesPlayed);
        figures.push_back(f);
    }
    return figures;
}

void PrintStrengths(const std::vector<TStrengthFigures>& figures)
{
    std::printf("\nThe computer's strengths: the optimal strategy against passing at a mark, goal %d,\n"
                "each side beginning half the games\n",
                FinishScores);
    std::printf("  %-22s %12s %22s\n", "", "exact", "played out (95 %)");
    for (const TStrengthFigures& f : figures) {
        const double margin = 1.96 * std::sqrt(f.Played * (1 - f.Played) / f.GamesPlayed);
        std::printf("  against passing at %-3d %11.2f%% %12.2f%% +- %.2f (%d games)\n", f.PassMark, 100 * f.Exact,
                    100 * f.Played, 100 * margin, f.GamesPlayed);
    }
}
