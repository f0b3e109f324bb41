#pragma once

#include "GameRecord.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The words the history file keeps for how a game ended, in the order of
// TOutcome from Won on. Files already written hold them: a word never changes.
inline constexpr std::array<std::string_view, 3> OutcomeCodes {"won", "given-up", "abandoned"};

// A game in play is never kept, and has no word.
constexpr std::string_view OutcomeCode(TOutcome outcome)
{
    return outcome == TOutcome::InPlay ? std::string_view() : OutcomeCodes[static_cast<std::size_t>(outcome) - 1];
}

// Nothing for a word that is none of the outcomes'.
constexpr std::optional<TOutcome> OutcomeFromCode(std::string_view code)
{
    for (std::size_t i = 0; i < OutcomeCodes.size(); ++i) {
        if (code == OutcomeCodes[i])
            return static_cast<TOutcome>(i + 1);
    }
    return std::nullopt;
}
