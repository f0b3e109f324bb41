#pragma once

#include <vector>

struct TStatisticsFigures
{
    int Games = 0;
    double FillSeconds = 0;
    // The statistics window made and first shown, in milliseconds.
    std::vector<double> WindowMs;
    // What it reads: every mode's summary, the newest games, the chart's games.
    std::vector<double> SummariesMs;
    std::vector<double> RecentMs;
    std::vector<double> ChartMs;
    // The list's oldest page, found below the last id read.
    std::vector<double> OldestPageMs;
    // Scrolling the window's list from the newest game to the oldest, page
    // by page as the view asks for them, and the rows it then holds.
    double ScrollAllMs = 0;
    int ScrolledRows = 0;
    // What the window does to the GUI thread when a game ends: its review
    // and its Add to the full history.
    std::vector<double> KeepMs;
};

// Fills a scratch history with `games` games and opens the statistics window
// on it off-screen, over and over.
TStatisticsFigures MeasureStatistics(int games);

void PrintStatistics(const TStatisticsFigures& figures);
