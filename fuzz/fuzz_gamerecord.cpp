// libFuzzer target: every input is read as a kept game's record, as the
// history reads one from its file, and whatever is taken must be a game the
// rules and the review can go through.

#include "GameRecord.h"
#include "GameReview.h"
#include "Strategy.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The first byte chooses who began, the outcome stored and the goal: the
// game's own 120 mostly, so that the review runs, or one from the next four
// bytes, as another program may have stored it.
struct TStoredFields
{
    TSide Starter = TSide::Player;
    TOutcome Outcome = TOutcome::Won;
    std::int32_t Goal = 120;
};

TStoredFields ReadFields(const std::uint8_t*& data, std::size_t& size)
{
    TStoredFields fields;
    if (size == 0)
        return fields;
    const std::uint8_t flags = *data++;
    --size;
    fields.Starter = flags & 1 ? TSide::Partner : TSide::Player;
    constexpr TOutcome outcomes[] = {TOutcome::Won, TOutcome::GivenUp, TOutcome::Abandoned, TOutcome::InPlay};
    fields.Outcome = outcomes[(flags >> 1) & 3];
    if (flags & 8 && size >= 4) {
        std::memcpy(&fields.Goal, data, 4);
        data += 4;
        size -= 4;
    }
    return fields;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool Inside(const TMove& move, std::int32_t goal)
{
    return move.PlayerBanked >= 0 && move.PlayerBanked < goal && move.PartnerBanked >= 0
        && move.PartnerBanked < goal && move.Turn >= 0 && move.Turn < goal - move.HolderBanked();
}

void Check(const TGameRecord& record, const TStoredFields& fields, const std::string& text)
{
    Require(text.size() <= TGameRecord::MaxTextLength);
    Require(record.Outcome() == fields.Outcome && record.Goal() == fields.Goal);
    // Every move was made from a position of the game.
    const std::vector<TMove> moves = record.Moves();
    Require(moves.size() == record.MoveCount());
    for (const TMove& move : moves)
        Require(Inside(move, fields.Goal));
    if (record.Outcome() == TOutcome::Won || record.Outcome() == TOutcome::GivenUp)
        Require(!moves.empty() && record.Winner().has_value());
    // Written again, it reads back the same.
    const auto again = TGameRecord::FromText(record.Number(), record.Starter(), record.Goal(), record.Outcome(),
                                             record.ToText());
    Require(again && *again == record);
    if (fields.Goal == 120) {
        static const TStrategy strategy(120);
        try {
            const TGameReview review = ReviewGame(strategy, record);
            Require(review.Decisions.size() == moves.size());
        } catch (...) {
            // A record taken as good must never make the rules refuse it.
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TStoredFields fields = ReadFields(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto record = TGameRecord::FromText(1, fields.Starter, fields.Goal, fields.Outcome, text);
    if (record)
        Check(*record, fields, text);
    return 0;
}
