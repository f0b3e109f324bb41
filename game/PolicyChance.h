#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TStrategy;

// Whether a way of playing throws from (own banked, the other side's banked,
// its turn's points); false passes.
using TThrowChoice = std::function<bool(std::int32_t own, std::int32_t other, std::int32_t turn)>;

// The chance that a side playing `choice` beats perfect play in a game to the
// strategy's goal, each side beginning half the games: exact, not sampled.
// A pass with nothing in the turn hands the same scores back; a choice that
// passes so for ever, as perfect play never does, is not a way of playing.
double ChanceAgainstPerfect(const TStrategy& strategy, const TThrowChoice& choice);

// The same for many ways of playing against one strategy: perfect play's
// choices are read once, into a plain table. Chance may run on several
// threads at once.
class TAgainstPerfect
{
public:
    explicit TAgainstPerfect(const TStrategy& strategy);
    double Chance(const TThrowChoice& choice) const;

private:
    std::int32_t Goal;
    // Indexed by (own, other, turn), turn running fastest over the whole goal.
    std::vector<char> PerfectThrows;
};
