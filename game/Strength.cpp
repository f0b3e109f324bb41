#include "Strength.h"

#include "Strategy.h"

#include <stdexcept>

std::int32_t PassMark(TStrength strength)
{
    switch (strength) {
    case TStrength::Novice:
        return 10;
    case TStrength::Amateur:
        return 20;
    default:
        return 0;
    }
}

bool StrengthThrows(TStrength strength, const TStrategy* strategy, std::int32_t own, std::int32_t other,
                    std::int32_t turn)
{
    if (strength != TStrength::Master)
        return turn < PassMark(strength);
    if (!strategy)
        throw std::invalid_argument("the Master needs the solved strategy");
    return strategy->ShouldThrow(own, other, turn);
}

TPlayMode ComputerMode(TStrength strength)
{
    switch (strength) {
    case TStrength::Novice:
        return TPlayMode::ComputerNovice;
    case TStrength::Amateur:
        return TPlayMode::ComputerAmateur;
    default:
        return TPlayMode::ComputerMaster;
    }
}

std::string_view StrengthCode(TStrength strength)
{
    return PlayModeCode(ComputerMode(strength));
}

std::optional<TStrength> StrengthFromCode(std::string_view code)
{
    for (const TStrength strength : {TStrength::Novice, TStrength::Amateur, TStrength::Master}) {
        if (code == StrengthCode(strength))
            return strength;
    }
    return std::nullopt;
}
