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
    // Every Add of the filling.
    std::vector<double> FillAddMs;
    std::int64_t FileBytes = 0;
    // In milliseconds, each step once per run of the game: a new history on
    // the full file opened, then used as the statistics window and the end of
    // a game use it.
    std::vector<double> OpenMs;
    // Connects on first use.
    std::vector<double> FirstSummariesMs;
    std::vector<double> SummariesMs;
    std::vector<double> RecentMs;
    std::vector<double> RecentComputerMs;
    std::vector<double> FirstAddMs;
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
