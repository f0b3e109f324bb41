#pragma once

#include <string>
#include <vector>

// One start of a program, watched from the X server.
struct TStartupSample
{
    double ShownMs = 0;    // from spawning the process until its window is mapped
    long PeakKiB = 0;      // the process's VmHWM once the window has had time to paint
    int Width = 0;
    int Height = 0;
};

// Starts programs on the X server named by DISPLAY and waits for their first
// top-level window with a given title. Kept apart from Qt: Xlib's macros clash
// with Qt's names.
class TStartupProbe
{
public:
    TStartupProbe();
    ~TStartupProbe();
    TStartupProbe(const TStartupProbe&) = delete;
    TStartupProbe& operator=(const TStartupProbe&) = delete;

    // Runs the program in the current directory, its output discarded, until
    // its window titled `title` is mapped; lets it settle for `settleMs`, then
    // kills it.
    // Throws std::runtime_error if the window does not come within 20 s, or
    // if the first such window is not a normal one (an error box, say).
    TStartupSample Run(const std::vector<std::string>& command, const std::string& title, int settleMs);

private:
    struct TDisplay;
    TDisplay* Display;
};

// Each program started `runs` times, the game and the minimal text program
// alternating, after one start of each that warms the caches and is not
// counted. The minimal program is told the size of the game's window.
struct TStartupComparison
{
    std::vector<TStartupSample> Game;
    std::vector<TStartupSample> Minimal;         // without text, for reading only: no target
    std::vector<TStartupSample> MinimalWithText; // the yardstick
};
// Each program is left `settleMs` after its window shows before its peak
// memory is read.
TStartupComparison CompareStartups(const std::string& game, const std::string& minimal, int runs, int settleMs);
