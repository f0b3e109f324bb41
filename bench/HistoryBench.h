#pragma once

#include "History.h"

#include <cstdint>
#include <random>
#include <vector>

struct THistoryFigures
{
    int Games = 0;
    double MeanMoves = 0;
    double FillSeconds = 0;
    std::int64_t FileBytes = 0;
    // The first open of the full file, then more of each, in milliseconds.
    std::vector<double> OpenMs;
    std::vector<double> SummariesMs;
    std::vector<double> RecentMs;
    std::vector<double> RecentComputerMs;
    std::vector<double> AddMs;
};

// A game between two sides that bank at a random mark from 15 to 25; some
// are given up or left, most are reviewed.
TStoredGame RandomStoredGame(int number, std::mt19937& random);

// Fills a scratch history with `games` games played at random, about a
// hundred moves each, one Add at a time, and times what the statistics
// window and the end of a game ask of it.
THistoryFigures MeasureHistory(int games);

void PrintHistory(const THistoryFigures& figures);
