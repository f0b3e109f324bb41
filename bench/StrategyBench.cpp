/*
 * Times solving the optimal strategy for two goals, and notes the memory it keeps and the chance
 * of whoever moves first. PrintStrategy lists both goals, but holds only the game's own,
 * FinishScores, against the targets.
 */
#include "StrategyBench.h"

#include "Statistics.h"
#include "Strategy.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr double SolveTargetMs = 1000;
constexpr std::size_t KeptTargetKiB = 8 * 1024;

} // namespace

std::vector<TStrategyFigures> MeasureStrategy(int solves)
{
    std::vector<TStrategyFigures> figures;
    for (const std::int32_t goal : {100, FinishScores}) {
        // The reference is good only until the next emplace_back may move the vector's elements,
        // so it is taken anew for each goal.
        TStrategyFigures& f = figures.emplace_back();
        f.Goal = goal;
        for (int i = 0; i < solves; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const TStrategy strategy(goal);
            f.SolveMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // Times are kept for each solve, while these two are overwritten and end up as the
            // last solve's.
            f.KeptBytes = strategy.MemoryKept();
            f.FirstMoverChance = strategy.WinChance(0, 0, 0);
        }
    }
    return figures;
}

void PrintStrategy(const std::vector<TStrategyFigures>& figures)
{
    // The heading takes its number of solves from the first entry.
    if (figures.empty())
        return;
    std::printf("\nOptimal strategy, %zu solves each, medians\n", figures.front().SolveMs.size());
    std::printf("  %-8s %10s %12s %22s\n", "goal", "solve (ms)", "kept (KiB)", "first mover's chance");
    for (const TStrategyFigures& f : figures)
        std::printf("  %-8d %10.1f %12zu %22.7f\n", f.Goal, Median(f.SolveMs), f.KeptBytes / 1024, f.FirstMoverChance);
    for (const TStrategyFigures& f : figures) {
        if (f.Goal != FinishScores)
            continue;
        const double solveMs = Median(f.SolveMs);
        // Whole KiB, rounded down: 1,536 bytes count as 1.
        const std::size_t keptKiB = f.KeptBytes / 1024;
        std::printf("  solve, goal %d     %8.1f ms  (target <= %.0f ms)  %s\n", f.Goal, solveMs, SolveTargetMs,
                    solveMs <= SolveTargetMs ? "PASS" : "FAIL");
        std::printf("  memory kept        %8zu KiB (target <= %zu MiB)  %s\n", keptKiB, KeptTargetKiB / 1024,
                    keptKiB <= KeptTargetKiB ? "PASS" : "FAIL");
    }
}
