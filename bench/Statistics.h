/*
 * Helpers shared by the benchmarks: MsSince times a stretch of work, and Quantile, Median and Mean
 * boil the samples down, giving 0 for none.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>
#include <vector>

// The value below which the given share of the values lie, interpolated.
inline double Quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // A rank from 0 to size - 1. For 1, 2, 3, 4 and a share of 0.5 it is 1.5, halfway from 2 to 3:
    // 2.5.
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

inline double Median(std::vector<double> values)
{
    return Quantile(std::move(values), 0.5);
}

inline double Mean(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

using TClock = std::chrono::steady_clock;

inline double MsSince(TClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}
