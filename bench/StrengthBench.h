#pragma once

#include <cstdint>
#include <vector>

struct TStrengthFigures
{
    std::int32_t PassMark = 0;
    // The optimal strategy's chance to beat "throw while the turn is below
    // PassMark, then pass", each side beginning half the games: exact.
    double Exact = 0;
    // The same from games played out, as a check of the calculation.
    double Played = 0;
    int GamesPlayed = 0;
};

// For the computer's Novice and Amateur.
std::vector<TStrengthFigures> MeasureStrengths(int gamesPlayed);

void PrintStrengths(const std::vector<TStrengthFigures>& figures);
