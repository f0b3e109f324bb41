#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TStrategyFigures
{
    std::int32_t Goal = 0;
    std::vector<double> SolveMs;
    std::size_t KeptBytes = 0;
    double FirstMoverChance = 0;
};

// Solves the game `solves` times over for the goal of the published figure,
// 100, and for the game's own.
std::vector<TStrategyFigures> MeasureStrategy(int solves);

// Prints the figures, and those of the game's own goal against the targets.
void PrintStrategy(const std::vector<TStrategyFigures>& figures);
