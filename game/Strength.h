#pragma once

#include "PlayMode.h"

#include <cstdint>
#include <optional>
#include <string_view>

class TStrategy;

// How well the computer plays the Partner.
enum class TStrength : std::uint8_t {
    // Throws while its turn holds fewer than 10 points, then passes.
    Novice,
    // The same up to 20 points.
    Amateur,
    // The solved strategy: the best chance to win from every position.
    Master,
};

// The turn total at which Novice and Amateur pass; 0 for Master.
std::int32_t PassMark(TStrength strength);

// Whether the computer at this strength throws from the position (own banked,
// the other side's banked, its turn). Only Master reads the strategy, and
// throws std::invalid_argument without one.
bool StrengthThrows(TStrength strength, const TStrategy* strategy, std::int32_t own, std::int32_t other,
                    std::int32_t turn);

// The mode a game against the computer at this strength is kept under.
TPlayMode ComputerMode(TStrength strength);

// The word the settings keep for a strength: the word of the mode its games
// are kept under, so that the settings and the history say the same.
std::string_view StrengthCode(TStrength strength);
// Nothing for a word that is none of the strengths'.
std::optional<TStrength> StrengthFromCode(std::string_view code);
