#include "StrategyMap.h"

#include "Strategy.h"

TMapCell MapCell(const TStrategy& strategy, std::int32_t own, std::int32_t other)
{
    TMapCell cell;
    cell.Chance = strategy.WinChance(own, other, 0);
    const std::int32_t span = strategy.Goal() - own;
    // With nothing in the turn perfect play always throws, so the search starts at 1.
    std::int32_t turn = 1;
    while (turn < span && strategy.ShouldThrow(own, other, turn))
        ++turn;
    if (turn == span)
        return cell;
    cell.PassFrom = turn;
    while (turn < span && !strategy.ShouldThrow(own, other, turn))
        ++turn;
    if (turn < span) {
        cell.ThrowAgainFrom = turn;
        cell.AgainNearGoal = span - turn <= strategy.Goal() / 6;
    }
    return cell;
}
