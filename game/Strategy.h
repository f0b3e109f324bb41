#pragma once

#include "Game.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The play that gives the side holding the die the best chance to win a game
// to the given goal, worked out for every position when it is made.
// When throwing and passing are worth the same it throws: with nothing in the
// turn a pass is never better, and two sides passing with nothing would never
// end the game.
class TStrategy
{
public:
    // How far the chances read back may lie from the exact solution: the
    // table keeps floats, one rounding each.
    static constexpr double ChanceNoise = 1e-7;

    // Throws std::invalid_argument for a goal outside 1..MaxGoal (300).
    explicit TStrategy(std::int32_t goal = FinishScores);

    // own: the mover's banked points, other: the opponent's, turn: the mover's points this turn;
    // defined for 0 <= own < goal, 0 <= other < goal, 0 <= turn, own + turn < goal,
    // std::out_of_range otherwise.
    // The choice of the exact solution. Where throwing and passing lie within
    // ChanceNoise of each other the chances below may rank them the other way
    // (at goal 120 they never do).
    bool ShouldThrow(std::int32_t own, std::int32_t other, std::int32_t turn) const;
    // The mover's chance if it throws now, or passes now, both sides playing
    // optimally afterwards; a position that reaches the goal counts as won.
    double ThrowChance(std::int32_t own, std::int32_t other, std::int32_t turn) const;
    double PassChance(std::int32_t own, std::int32_t other, std::int32_t turn) const;
    // The mover's chance to win from here, both sides playing optimally from
    // now on: exactly the larger of ThrowChance and PassChance, so a review
    // that splits a game into choices and throws adds up.
    double WinChance(std::int32_t own, std::int32_t other, std::int32_t turn) const;

    std::int32_t Goal() const { return GoalScores; }

    // Bytes held once solved.
    std::size_t MemoryKept() const;

private:
    // The table holds goal²(goal + 1)/2 positions, so it grows with the cube
    // of the goal: at 300 it takes 53 MiB and over a second to solve.
    static constexpr std::int32_t MaxGoal = 300;

    std::size_t Index(std::int32_t own, std::int32_t other, std::int32_t turn) const;
    void Solve();

    std::int32_t GoalScores;
    // Indexed by (own, other, turn), turn running fastest; floats keep goal 120 at 3.3 MiB.
    // Only read as the positions a choice leads to.
    std::vector<float> Chance;
    std::vector<bool> Throws;
};
