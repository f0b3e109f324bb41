#pragma once

#include <vector>

struct TPracticeFigures
{
    int Games = 0;
    // The window made and first shown with the strategy solved, in
    // milliseconds: the first time, taking in every kept game; then again
    // with the practice kept and nothing new.
    double FirstMs = 0;
    std::vector<double> AgainMs;
    // One answer: judged, the queue moved and kept.
    std::vector<double> AnswerMs;
    std::size_t Positions = 0;
};

// Fills a scratch history with `games` games and opens the practice window on
// it off-screen.
TPracticeFigures MeasurePractice(int games);

void PrintPractice(const TPracticeFigures& figures);
