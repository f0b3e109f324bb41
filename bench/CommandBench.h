#pragma once

#include <functional>
#include <vector>

// Microseconds per call of one kind.
struct TTimings
{
    std::vector<double> Handler; // the command's handler: game, refresh, picture load
    std::vector<double> Repaint; // the handler plus the event-loop pass that paints it
};

struct TCommandFigures
{
    TTimings Throw;
    TTimings Pass;
    TTimings NewGame;
    std::vector<double> Decode; // reading Pictures/3.jpg and decoding it with TurboJPEG alone,
                                // once after every timed command

    long StartKiB = 0;     // resident after start-up
    long EndKiB = 0;       // resident after the run of mixed commands
    int MemoryCommands = 0;
    long Dialogs = 0;      // win messages and beeps recorded instead of shown
};

// Runs the main window off-screen in this process, with Pictures in the
// current directory. Must be the only QApplication this process makes, so
// whatever else needs one runs in `alsoMeasure` while it exists.
TCommandFigures MeasureCommands(int& argc, char** argv, int timedRuns, int memoryCommands,
                                const std::function<void()>& alsoMeasure = {});
