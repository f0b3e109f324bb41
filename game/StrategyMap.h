#pragma once

#include <cstdint>

class TStrategy;

// What perfect play does over one turn from a pair of banked points, read
// from the solved strategy: the turn total at which it passes, and whether,
// having passed there, it would throw again with the goal close.
struct TMapCell
{
    // The least turn total at which perfect play passes; 0 where it throws
    // until the goal whatever the turn holds.
    std::int32_t PassFrom = 0;
    // The least turn total above PassFrom at which it throws again; 0 for none.
    std::int32_t ThrowAgainFrom = 0;
    // Whether that throwing again comes near the goal: own + ThrowAgainFrom
    // within a sixth of the goal of it (20 points at 120), where a person
    // would expect it; elsewhere it is worth naming the turn total.
    bool AgainNearGoal = false;
    // The mover's chance to win at the start of the turn.
    double Chance = 0;

    bool ToGoal() const { return PassFrom == 0; }
};

// own: the mover's banked points, other: the other side's, both 0..goal − 1;
// std::out_of_range otherwise.
TMapCell MapCell(const TStrategy& strategy, std::int32_t own, std::int32_t other);
