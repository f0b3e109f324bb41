#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Who the Player played: another person at the same window, or the computer
// at one of its strengths.
enum class TPlayMode : std::uint8_t { TwoPeople, ComputerNovice, ComputerAmateur, ComputerMaster };

// The words the history file keeps for the modes, in the order of TPlayMode.
// Files already written hold them: a word never changes, a new mode brings
// a word of its own.
inline constexpr std::array<std::string_view, 4> PlayModeCodes {"people", "novice", "amateur", "master"};

constexpr std::string_view PlayModeCode(TPlayMode mode)
{
    return PlayModeCodes[static_cast<std::size_t>(mode)];
}

// Nothing for a word that is none of the modes'.
constexpr std::optional<TPlayMode> PlayModeFromCode(std::string_view code)
{
    for (std::size_t i = 0; i < PlayModeCodes.size(); ++i) {
        if (code == PlayModeCodes[i])
            return static_cast<TPlayMode>(i);
    }
    return std::nullopt;
}
