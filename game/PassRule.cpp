#include "PassRule.h"

#include <algorithm>

std::int32_t TPassRule::PassMark(std::int32_t own, std::int32_t other) const
{
    if (own >= Race || other >= Race)
        return 0;
    // Integer halves, rounded away from zero, as a person rounds.
    const std::int32_t lead = other - own;
    const std::int32_t size = lead < 0 ? -lead : lead;
    const std::int32_t steps = (2 * size + Divisor) / (2 * Divisor);
    return std::max(1, Hold + (lead < 0 ? -steps : steps));
}

bool TPassRule::Throws(std::int32_t own, std::int32_t other, std::int32_t turn) const
{
    const std::int32_t mark = PassMark(own, other);
    return mark == 0 || turn < mark;
}
