#include "GameTally.h"

#include <algorithm>

void TGameTally::Add(qint64 id, TPlayMode mode, const TGameRecord& record, std::optional<double> playerLost)
{
    Kept.push_back(id);
    TRunning& running = Modes[{mode, record.Goal()}];
    TModeSummary& s = running.Summary;
    s.Mode = mode;
    s.Goal = record.Goal();
    const std::optional<TSide> winner = record.Winner();
    if (!winner) {
        ++s.Abandoned;
        return;
    }
    ++s.Finished;
    if (*winner == TSide::Player) {
        ++s.PlayerWins;
        s.BestPlayerStreak = std::max(s.BestPlayerStreak, ++running.Streak);
    } else {
        ++s.PartnerWins;
        running.Streak = 0;
    }
    if (!playerLost)
        return;
    running.LostSum += *playerLost;
    ++running.LostCount;
    s.MeanPlayerLost = running.LostSum / double(running.LostCount);
    if (mode != TPlayMode::TwoPeople) {
        Losses.push_back(*playerLost);
        if (Losses.size() > ChartGames)
            Losses.pop_front();
    }
}

std::vector<TModeSummary> TGameTally::Summaries() const
{
    std::vector<TModeSummary> summaries;
    summaries.reserve(Modes.size());
    for (const auto& [key, running] : Modes)
        summaries.push_back(running.Summary);
    return summaries;
}

std::vector<qint64> TGameTally::Ids(qint64 first, qint64 count) const
{
    if (first < 0 || count <= 0 || first >= Count())
        return {};
    const auto from = Kept.begin() + first;
    return {from, from + std::min(count, Count() - first)};
}
