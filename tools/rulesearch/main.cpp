// Searches every rule "while both sides have fewer than R points, pass at
// H + round((other − own) / D); then throw to the goal" in the given ranges
// for the one that wins most against perfect play in the game to 120, each
// side beginning half the games, by exact evaluation. Besides the best rule
// it prints the best chance for each value of each number alone, so one can
// see the chance fall towards the edges of the ranges.
//
//   rulesearch [Hmin Hmax Dmin Dmax Rmin Rmax]

#include "Game.h"
#include "PassRule.h"
#include "PolicyChance.h"
#include "Strategy.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct TRange
{
    int Low;
    int High;
};

void PrintBestBy(const char* name, const std::map<int, std::pair<double, TPassRule>>& best)
{
    std::printf("\nbest chance for each %s:\n", name);
    for (const auto& [value, entry] : best)
        std::printf("  %s = %3d: %.5f %% (H %d, D %d, R %d)\n", name, value, 100 * entry.first, entry.second.Hold,
                    entry.second.Divisor, entry.second.Race);
}

void Keep(std::map<int, std::pair<double, TPassRule>>& best, int key, double chance, const TPassRule& rule)
{
    auto& entry = best[key];
    if (chance > entry.first)
        entry = {chance, rule};
}

} // namespace

int main(int argc, char** argv)
{
    // The main search the rule kept in game/PassRule.h comes from.
    TRange hold {16, 30}, divisor {4, 14}, race {76, 106};
    if (argc == 7) {
        hold = {std::atoi(argv[1]), std::atoi(argv[2])};
        divisor = {std::atoi(argv[3]), std::atoi(argv[4])};
        race = {std::atoi(argv[5]), std::atoi(argv[6])};
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: rulesearch [Hmin Hmax Dmin Dmax Rmin Rmax]\n");
        return 2;
    }
    if (hold.Low < 1 || divisor.Low < 1 || race.Low < 1 || race.High > FinishScores || hold.Low > hold.High
        || divisor.Low > divisor.High || race.Low > race.High) {
        std::fprintf(stderr, "rulesearch: H >= 1, D >= 1, 1 <= R <= %d, each range low to high\n", FinishScores);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const TStrategy strategy(FinishScores);
    std::map<int, std::pair<double, TPassRule>> byHold, byDivisor, byRace;
    double bestChance = -1;
    TPassRule best;
    long evaluated = 0;
    const TAgainstPerfect perfect(strategy);
    std::mutex kept;
    // Two threads, each taking every other R.
    const auto search = [&](int first) {
        for (int r = race.Low + first; r <= race.High; r += 2) {
            for (int h = hold.Low; h <= hold.High; ++h) {
                for (int d = divisor.Low; d <= divisor.High; ++d) {
                    const TPassRule rule {h, d, r};
                    const double chance = perfect.Chance([&rule](std::int32_t own, std::int32_t other, std::int32_t turn) {
                        return rule.Throws(own, other, turn);
                    });
                    const std::lock_guard lock(kept);
                    ++evaluated;
                    Keep(byHold, h, chance, rule);
                    Keep(byDivisor, d, chance, rule);
                    Keep(byRace, r, chance, rule);
                    if (chance > bestChance) {
                        bestChance = chance;
                        best = rule;
                    }
                }
            }
            const std::lock_guard lock(kept);
            std::fprintf(stderr, "R %d done, best so far %.5f %% (H %d, D %d, R %d)\n", r, 100 * bestChance,
                         best.Hold, best.Divisor, best.Race);
        }
    };
    std::vector<std::thread> workers;
    for (int first = 0; first < 2; ++first)
        workers.emplace_back(search, first);
    for (std::thread& worker : workers)
        worker.join();
    PrintBestBy("H", byHold);
    PrintBestBy("D", byDivisor);
    PrintBestBy("R", byRace);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%ld rules evaluated in %.0f s; H %d..%d, D %d..%d, R %d..%d\n", evaluated, seconds, hold.Low,
                hold.High, divisor.Low, divisor.High, race.Low, race.High);
    std::printf("best: H %d, D %d, R %d: %.5f %% against perfect play\n", best.Hold, best.Divisor, best.Race,
                100 * bestChance);
}
