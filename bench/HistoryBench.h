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
    // Every game read and counted once, then the figures of every mode from
    // that count, the newest page of the list and the oldest.
    std::vector<double> CountMs;
    std::vector<double> SummariesMs;
    std::vector<double> NewestPageMs;
    std::vector<double> OldestPageMs;
    std::vector<double> FirstAddMs;
    std::vector<double> AddMs;
};

// A game between two sides that bank at a random mark from 15 to 25; some
// are given up or left, most are reviewed.
TStoredGame RandomStoredGame(int number, std::mt19937& random);

// Fills a scratch history with `games` games played at random, about a
// hundred moves each, one Add at a time, and times what the statistics
// window and the end of a game ask of it, on the history's own thread.
THistoryFigures MeasureHistory(int games);

void PrintHistory(const THistoryFigures& figures);
