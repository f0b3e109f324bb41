#include "GameRecord.h"

#include <stdexcept>

namespace {

constexpr std::uint8_t PassCode = 0;
constexpr std::uint8_t PlayerGivesUp = 7;
constexpr std::uint8_t PartnerGivesUp = 8;

} // namespace

TGameRecord::TGameRecord(std::int32_t number, TSide starter, std::int32_t goal)
    : GameNumber(number), GoalScores(goal), First(starter)
{
}

std::optional<TSide> TGameRecord::Winner() const
{
    if (Codes.empty() || (Result != TOutcome::Won && Result != TOutcome::GivenUp))
        return std::nullopt;
    const std::uint8_t last = Codes.back();
    if (last == PlayerGivesUp)
        return TSide::Partner;
    if (last == PartnerGivesUp)
        return TSide::Player;
    // A win is the last throw's: the holder before it won.
    return PositionAfter(Codes.size() - 1).Holder;
}

bool TGameRecord::HasThrows() const
{
    for (const std::uint8_t code : Codes)
        if (code >= 1 && code <= 6)
            return true;
    return false;
}

void TGameRecord::AddThrow(std::int32_t face)
{
    if (Result != TOutcome::InPlay)
        throw std::logic_error("a throw after the end of the game");
    if (face < 1 || face > 6)
        throw std::logic_error("a die shows 1 to 6, not " + std::to_string(face));
    const TPosition before = Final();
    Codes.push_back(static_cast<std::uint8_t>(face));
    const std::int32_t banked = before.Holder == TSide::Player ? before.PlayerBanked : before.PartnerBanked;
    if (face != 1 && banked + before.Turn + face >= GoalScores)
        Result = TOutcome::Won;
}

void TGameRecord::AddPass()
{
    if (Result != TOutcome::InPlay)
        throw std::logic_error("a pass after the end of the game");
    Codes.push_back(PassCode);
}

void TGameRecord::AddGiveUp(TSide side)
{
    if (Result != TOutcome::InPlay)
        throw std::logic_error("giving up after the end of the game");
    Codes.push_back(side == TSide::Player ? PlayerGivesUp : PartnerGivesUp);
    Result = TOutcome::GivenUp;
}

void TGameRecord::Abandon()
{
    if (Result == TOutcome::InPlay)
        Result = TOutcome::Abandoned;
}

void TGameRecord::Apply(std::uint8_t code, TPosition& p) const
{
    std::int32_t& banked = p.Holder == TSide::Player ? p.PlayerBanked : p.PartnerBanked;
    if (code == 1) {
        p.Turn = 0;
        p.Holder = Opponent(p.Holder);
    } else if (code >= 2 && code <= 6) {
        p.Turn += code;
        if (banked + p.Turn >= GoalScores) {
            // The game ends with the winning points banked.
            banked += p.Turn;
            p.Turn = 0;
        }
    } else if (code == PassCode) {
        banked += p.Turn;
        p.Turn = 0;
        p.Holder = Opponent(p.Holder);
    }
    // Giving up changes no points.
}

std::vector<TMove> TGameRecord::Moves() const
{
    std::vector<TMove> moves;
    moves.reserve(Codes.size());
    TPosition p{0, 0, 0, First};
    for (const std::uint8_t code : Codes) {
        TMove move{};
        move.Holder = p.Holder;
        move.Side = p.Holder;
        move.PlayerBanked = p.PlayerBanked;
        move.PartnerBanked = p.PartnerBanked;
        move.Turn = p.Turn;
        if (code >= 1 && code <= 6) {
            move.Kind = TMoveKind::Throw;
            move.Face = code;
        } else if (code == PassCode) {
            move.Kind = TMoveKind::Pass;
        } else {
            move.Kind = TMoveKind::GiveUp;
            move.Side = code == PlayerGivesUp ? TSide::Player : TSide::Partner;
        }
        moves.push_back(move);
        Apply(code, p);
    }
    return moves;
}

TPosition TGameRecord::PositionAfter(std::size_t moves) const
{
    TPosition p{0, 0, 0, First};
    for (std::size_t i = 0; i < moves && i < Codes.size(); ++i)
        Apply(Codes[i], p);
    return p;
}

std::string TGameRecord::ToText() const
{
    std::string text;
    text.reserve(Codes.size());
    for (const std::uint8_t code : Codes) {
        if (code >= 1 && code <= 6)
            text.push_back(static_cast<char>('0' + code));
        else if (code == PassCode)
            text.push_back('p');
        else
            text.push_back(code == PlayerGivesUp ? 'g' : 'G');
    }
    return text;
}

std::optional<TGameRecord> TGameRecord::FromText(std::int32_t number, TSide starter, std::int32_t goal,
                                                 TOutcome outcome, const std::string& moves)
{
    if (goal < 1)
        return std::nullopt;
    TGameRecord record(number, starter, goal);
    try {
        for (const char c : moves) {
            if (c >= '1' && c <= '6')
                record.AddThrow(c - '0');
            else if (c == 'p')
                record.AddPass();
            else if (c == 'g' || c == 'G')
                record.AddGiveUp(c == 'g' ? TSide::Player : TSide::Partner);
            else
                return std::nullopt;
        }
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    if (outcome == TOutcome::Abandoned)
        record.Abandon();
    // The moves decide how the game ended; a stored outcome that disagrees is damage.
    if (record.Outcome() != outcome)
        return std::nullopt;
    return record;
}
