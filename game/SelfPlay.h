#pragma once

#include "GameRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>

class TStrategy;

// What the side holding the die does, seeing its own banked points, the
// opponent's and its turn's: throw, pass or give up.
using TPolicy = std::function<TMoveKind(std::int32_t own, std::int32_t other, std::int32_t turn)>;

// The strategy's own choice; it keeps a reference to the strategy.
TPolicy OptimalPolicy(const TStrategy& strategy);
// Throws until the turn holds at least `turn` points, then passes.
TPolicy PassAtPolicy(std::int32_t turn);

// Policies that pass with nothing for ever would never finish a game.
constexpr std::size_t MaxMovesPlayed = 10'000;

// Plays a game out between two ways of playing, for measuring one against the
// other; a game still going after MaxMovesPlayed is abandoned.
TGameRecord PlayGame(std::int32_t number, TSide starter, std::int32_t goal, const TPolicy& player,
                     const TPolicy& partner, std::mt19937& dice);
