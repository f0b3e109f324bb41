#pragma once

#include <cstdint>

// Who the Player played: another person at the same window, or the computer
// at one of its strengths.
enum class TPlayMode : std::uint8_t { TwoPeople, ComputerNovice, ComputerAmateur, ComputerMaster };
