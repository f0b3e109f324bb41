#pragma once

#include <vector>

struct TStrategyWindowFigures
{
    // From nothing to the window painted, the strategy already solved.
    std::vector<double> OpenMs;
    // The rule's and passing at 20's chances, worked out on a worker thread after opening.
    std::vector<double> RuleMs;
    struct TRedraw
    {
        int Width = 0;
        int Height = 0;
        std::vector<double> Ms;
    };
    // The map with the rule's boundaries drawn over it, at each size.
    std::vector<TRedraw> Redraws;
};

// Opens the strategy window `opens` times and redraws its map `redraws`
// times at each of a few sizes up to 1920x1080. Needs the application object.
TStrategyWindowFigures MeasureStrategyWindow(int opens, int redraws);

void PrintStrategyWindow(const TStrategyWindowFigures& figures);
