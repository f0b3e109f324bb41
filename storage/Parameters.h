#pragma once

#include <array>
#include <chrono>

// How quickly the computer plays its steps.
enum class TPace { Slow, Normal, Fast };

// The time between two steps of the computer at this pace.
std::chrono::milliseconds PaceInterval(TPace pace);

// The sizes the windows may be drawn at, in per cent of the design's.
inline constexpr std::array<int, 4> ScalePercents{100, 125, 150, 200};

// The player's choices of how the game looks and behaves. The defaults are the
// game as designed: nothing changes while they hold.
struct TParameters
{
    int ScalePercent = 100;
    TPace Pace = TPace::Normal;
    bool AskBeforeGivingUp = false;
    bool NameWinner = false;
    bool ShowEveryThrow = false;
    bool Sound = true;

    bool operator==(const TParameters&) const = default;
};
