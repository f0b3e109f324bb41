#pragma once

#include <cstdint>

// A share and the range it most likely lies in, both 0..1.
struct TWinRate
{
    double Share = 0;
    double Low = 0;
    double High = 1;
};

// The share of wins with its 95 % Wilson score interval: unlike the plain
// normal interval it stays inside 0..1 and is honest for a handful of games
// or a streak of all wins. No games at all: share 0, interval 0..1.
TWinRate WinRate(std::int64_t wins, std::int64_t games);
