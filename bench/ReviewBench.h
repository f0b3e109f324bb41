#pragma once

#include <cstddef>
#include <vector>

struct TReviewFigures
{
    std::size_t Moves = 0;
    std::vector<double> ReviewMs;

    // A person banking at 20 points against the computer, per game.
    int Games = 0;
    double ChanceLost = 0;
    double Decisions = 0;
    double Inaccuracies = 0; // 1 % or more lost, mistakes included
    double Mistakes = 0;     // 5 % or more
    double Wins = 0;

    // The records a run keeps, for RecordedGames games played by the strategy on both sides.
    int RecordedGames = 0;
    std::size_t RecordsBytes = 0;
};

// Reviews a game of 300 moves `reviews` times, once the strategy is solved,
// plays `games` games of a person who always banks at 20 against it, and
// measures what the records of `recorded` games of a run cost.
TReviewFigures MeasureReview(int reviews, int games, int recorded);

void PrintReview(const TReviewFigures& figures);
