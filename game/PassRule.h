#pragma once

#include <cstdint>

// A way of playing a person can remember, in three numbers: while both sides
// have fewer than Race banked points, pass once the turn holds
// Hold + round((other − own) / Divisor) points, at least 1, halves rounded
// away from zero; once either side has Race or more, throw until the goal.
struct TPassRule
{
    std::int32_t Hold = 0;
    std::int32_t Divisor = 1;
    std::int32_t Race = 0;

    // The turn total at which the rule passes; 0 where it throws until the goal.
    std::int32_t PassMark(std::int32_t own, std::int32_t other) const;
    bool Throws(std::int32_t own, std::int32_t other, std::int32_t turn) const;
};

// The best rule of that shape for the game to 120 against perfect play, found
// by exact evaluation of every rule in a wide range (tools/rulesearch): it
// wins 49.369 % of games, each side beginning half of them.
inline constexpr std::int32_t BestRuleHold = 20;
inline constexpr std::int32_t BestRuleDivisor = 9;
inline constexpr std::int32_t BestRuleRace = 91;
inline constexpr TPassRule BestRule {BestRuleHold, BestRuleDivisor, BestRuleRace};
