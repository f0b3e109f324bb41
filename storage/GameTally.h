#pragma once

#include "GameRecord.h"
#include "PlayMode.h"

#include <QtGlobal>

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The figures of one mode, at one goal, over the whole history.
struct TModeSummary
{
    TPlayMode Mode = TPlayMode::TwoPeople;
    std::int32_t Goal = 0;
    // Won by reaching the goal or given up.
    qint64 Finished = 0;
    qint64 PlayerWins = 0;
    qint64 PartnerWins = 0;
    qint64 Abandoned = 0;
    // The longest run of finished games in a row that the Player won.
    qint64 BestPlayerStreak = 0;
    // Over the finished games that were reviewed.
    std::optional<double> MeanPlayerLost;
};

// What the history counts of the games it can read, taken in the order they
// were kept: each mode's summary at each goal, the chance the Player gave
// away in the newest games against the computer, and where each game is in
// the list. Counted once as the file is read and then as each game is kept,
// so that no window ever reads every game for its figures, and made only of
// games that were read whole, so that every figure agrees with the list.
class TGameTally
{
public:
    // Finished and reviewed games against the computer on the chart.
    static constexpr std::size_t ChartGames = 100;

    // The next game kept, its id above every id counted so far.
    void Add(qint64 id, TPlayMode mode, const TGameRecord& record, std::optional<double> playerLost);
    void AddUnreadable() { ++Unreadable; }
    void Clear() { *this = {}; }

    // One summary per mode and goal that has games, modes in their order.
    std::vector<TModeSummary> Summaries() const;
    // The chance the Player gave away in each of the newest finished and
    // reviewed games against the computer, oldest first.
    std::vector<double> RecentLosses() const { return {Losses.begin(), Losses.end()}; }
    // Games that can be read, and rows that cannot.
    qint64 Count() const { return qint64(Kept.size()); }
    qint64 UnreadableRows() const { return Unreadable; }
    // The ids of the games from the `first`-oldest on, `count` of them at
    // most, in the order they were kept. Empty past the end.
    std::vector<qint64> Ids(qint64 first, qint64 count) const;

private:
    struct TRunning
    {
        TModeSummary Summary;
        qint64 Streak = 0;
        double LostSum = 0;
        qint64 LostCount = 0;
    };

    std::map<std::pair<TPlayMode, std::int32_t>, TRunning> Modes;
    std::deque<double> Losses;
    std::vector<qint64> Kept;
    qint64 Unreadable = 0;
};
