/*
 * Works out how often the optimal strategy beats a side that passes at a fixed mark, for the
 * Novice's and the Amateur's marks. Each chance is found twice, by calculation and by playing
 * games out, so that the two can be compared within the printed margin.
 */
#include "StrengthBench.h"

#include "Game.h"
#include "PolicyChance.h"
#include "SelfPlay.h"
#include "Strategy.h"
#include "Strength.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace {

double PlayedChance(const TStrategy& strategy, std::int32_t mark, int games)
{
    // Seeded anew on each call, so both marks start from the same sequence of dice.
    std::mt19937 dice(1234);
    const TPolicy optimal = OptimalPolicy(strategy);
    const TPolicy holder = PassAtPolicy(mark);
    int won = 0;
    for (int i = 0; i < games; ++i) {
        // The optimal side is the Player throughout and begins the even games: 500 of 1000.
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
        // The calculation gives the chance of the side passing at the mark, so the optimal side
        // has the rest.
        f.Exact = 1 - ChanceAgainstPerfect(strategy, [mark = f.PassMark](std::int32_t, std::int32_t, std::int32_t turn) {
            return turn < mark;
        });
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
        // Half the width of the normal 95 % interval: 0.6 over 10,000 games gives 1.96 * 0.0049,
        // or 0.96 %.
        const double margin = 1.96 * std::sqrt(f.Played * (1 - f.Played) / f.GamesPlayed);
        std::printf("  against passing at %-3d %11.2f%% %12.2f%% +- %.2f (%d games)\n", f.PassMark, 100 * f.Exact,
                    100 * f.Played, 100 * margin, f.GamesPlayed);
    }
}
