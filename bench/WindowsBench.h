#pragma once

#include <string>
#include <vector>

// The windows that read the history, on a history of many games kept by the
// game's own writer, driven as a person would through the game's window.
// "Busy" is the longest stretch of work the GUI thread did without going
// back to its event loop: what a person feels as a freeze.
struct TWindowsFigures
{
    int Games = 0;
    double FillSeconds = 0;
    std::string LoadBefore;
    std::string LoadAfter;

    struct TPracticeCase
    {
        int NewGames = 0;
        // From Ctrl+P to a position on show, to every new game looked at,
        // and the GUI thread's longest busy stretch meanwhile.
        std::vector<double> ShownMs;
        std::vector<double> CaughtUpMs;
        std::vector<double> BusyMs;
        // The event loop's longest wait to run, whatever held it.
        std::vector<double> GapMs;
    };
    std::vector<TPracticeCase> Practice;
    // One answer, with this many rows in the practice's table before it.
    int PracticeRows = 0;
    std::vector<double> AnswerMs;

    // Ctrl+T on a history not opened yet: the window shown, its figures
    // shown; then opened again with the history open.
    std::vector<double> StatisticsShownMs;
    std::vector<double> StatisticsFiguresMs;
    std::vector<double> StatisticsBusyMs;
    std::vector<double> StatisticsGapMs;
    std::vector<double> StatisticsAgainMs;
    std::vector<double> StatisticsAgainBusyMs;
    // Ctrl+End in the list to the oldest game shown, and the resident
    // memory before, after it, and after going end to end twenty times.
    std::vector<double> OldestMs;
    std::vector<double> OldestBusyMs;
    long ResidentBeforeKiB = 0;
    long ResidentAfterKiB = 0;
    long ResidentAfterManyKiB = 0;
    // Pieces of the history's work for five games kept, the statistics
    // window closed, and then open.
    std::size_t WorkClosed = 0;
    std::size_t WorkOpen = 0;
};

// Needs the Pictures folder in the current directory, and a display or the
// off-screen platform.
TWindowsFigures MeasureWindows(int argc, char** argv, int games, int runs);

void PrintWindows(const TWindowsFigures& figures);
