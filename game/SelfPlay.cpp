#include "SelfPlay.h"

#include "Strategy.h"

TPolicy OptimalPolicy(const TStrategy& strategy)
{
    return [&strategy](std::int32_t own, std::int32_t other, std::int32_t turn) {
        return strategy.ShouldThrow(own, other, turn) ? TMoveKind::Throw : TMoveKind::Pass;
    };
}

TPolicy PassAtPolicy(std::int32_t turn)
{
    return [turn](std::int32_t, std::int32_t, std::int32_t now) {
        return now >= turn ? TMoveKind::Pass : TMoveKind::Throw;
    };
}

TGameRecord PlayGame(std::int32_t number, TSide starter, std::int32_t goal, const TPolicy& player,
                     const TPolicy& partner, std::mt19937& dice)
{
    TGameRecord record(number, starter, goal);
    std::uniform_int_distribution<std::int32_t> face(1, 6);
    TPosition p{0, 0, 0, starter};
    while (record.Outcome() == TOutcome::InPlay) {
        if (record.MoveCount() >= MaxMovesPlayed) {
            record.Abandon();
            break;
        }
        const bool playerHolds = p.Holder == TSide::Player;
        const std::int32_t own = playerHolds ? p.PlayerBanked : p.PartnerBanked;
        const std::int32_t other = playerHolds ? p.PartnerBanked : p.PlayerBanked;
        switch ((playerHolds ? player : partner)(own, other, p.Turn)) {
        case TMoveKind::Throw:
            record.AddThrow(face(dice));
            break;
        case TMoveKind::Pass:
            record.AddPass();
            break;
        case TMoveKind::GiveUp:
            record.AddGiveUp(p.Holder);
            break;
        }
        p = record.Final();
    }
    return record;
}
