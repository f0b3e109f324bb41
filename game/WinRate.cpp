#include "WinRate.h"

#include <algorithm>
#include <cmath>

namespace {

// The normal quantile for a two-sided 95 % interval.
constexpr double Z = 1.959963984540054;

} // namespace

TWinRate WinRate(std::int64_t wins, std::int64_t games)
{
    if (games <= 0)
        return {};
    wins = std::clamp<std::int64_t>(wins, 0, games);
    const double n = static_cast<double>(games);
    const double p = static_cast<double>(wins) / n;
    const double z2 = Z * Z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = Z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // At no wins or all wins the bound is exactly 0 or 1; rounding must not
    // leave the share outside its own interval.
    return {p, wins == 0 ? 0.0 : std::max(0.0, centre - half), wins == games ? 1.0 : std::min(1.0, centre + half)};
}
