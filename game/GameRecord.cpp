/*
 * Records a game as a row of one-byte codes and replays them into positions, moves or text. The
 * adding methods append to Codes and bring Current forward. Apply alone works out what a stored
 * code does to a position, both when a move is added and when Moves or PositionAfter replays, so
 * the two agree. Once End has set the outcome, adding anything throws std::logic_error. FromText
 * builds on this: it feeds the text through the same adding methods and turns the exception into
 * an empty result.
 */
#include "GameRecord.h"

#include <charconv>
#include <stdexcept>

namespace {

// A throw is stored as its own face, 1 to 6, so the other codes must stay outside that range.
constexpr std::uint8_t PassCode = 0;
constexpr std::uint8_t PlayerGivesUp = 7;
constexpr std::uint8_t PartnerGivesUp = 8;
// Followed by the position: three little-endian 16-bit numbers and the holder.
constexpr std::uint8_t ArrangedCode = 9;
// The code itself, six bytes for the three numbers and one for the holder.
constexpr std::size_t ArrangedSize = 8;
// AddArranged refuses anything larger, because two bytes would cut it: 65536 would read back as 0.
constexpr std::int32_t MaxArranged = 0xFFFF;

bool IsThrow(std::uint8_t code)
{
    return code >= 1 && code <= 6;
}

std::int32_t Read16(const std::uint8_t* at)
{
    return at[0] | (at[1] << 8);
}

std::int32_t& HolderBanked(TPosition& p)
{
    return p.Holder == TSide::Player ? p.PlayerBanked : p.PartnerBanked;
}

// A position a game to `goal` can stand at while it goes on. Numbers that
// could overflow are compared as differences.
bool InsideGoal(const TPosition& p, std::int32_t goal)
{
    const std::int32_t holder = p.Holder == TSide::Player ? p.PlayerBanked : p.PartnerBanked;
    // The banked points are tested first, so goal - holder lies between 1 and goal. With a goal of
    // 120 and 100 banked, a turn of 19 is inside and 20 is not, as it would already have won.
    return p.PlayerBanked >= 0 && p.PlayerBanked < goal && p.PartnerBanked >= 0 && p.PartnerBanked < goal
        && p.Turn >= 0 && p.Turn < goal - holder;
}

} // namespace

TGameRecord::TGameRecord(std::int32_t number, TSide starter, std::int32_t goal)
    : GameNumber(number), GoalScores(goal), First(starter)
{
    Current.Holder = starter;
}

std::optional<TSide> TGameRecord::Winner() const
{
    // Nothing can follow the end, so the last move is the one that ended the game. A give-up goes
    // by who acted, since that side need not hold the die.
    if (Result == TOutcome::GivenUp)
        return Opponent(Moves().back().Side);
    if (Result == TOutcome::Won)
        return Moves().back().Holder;
    return std::nullopt;
}

bool TGameRecord::HasThrows() const
{
    // An arranged position is stepped over whole, because its bytes may hold 1 to 6 and would pass
    // for throws.
    for (std::size_t i = 0; i < Codes.size(); i += Codes[i] == ArrangedCode ? ArrangedSize : 1)
        if (IsThrow(Codes[i]))
            return true;
    return false;
}

void TGameRecord::Append(std::uint8_t code)
{
    // Refused before anything is stored, so the record stays as it was.
    if (Result != TOutcome::InPlay)
        throw std::logic_error("a move after the end of the game");
    // Apply reads the code from Codes by its index, so it has to be stored first.
    Codes.push_back(code);
    Apply(Codes.size() - 1, Current);
    ++Count;
}

void TGameRecord::AddThrow(std::int32_t face)
{
    if (face < 1 || face > 6)
        throw std::logic_error("a die shows 1 to 6, not " + std::to_string(face));
    // Copied first, because Append banks a winning turn and clears it.
    const TPosition before = Current;
    Append(static_cast<std::uint8_t>(face));
    const std::int32_t banked = before.Holder == TSide::Player ? before.PlayerBanked : before.PartnerBanked;
    // With a goal of 120, 100 banked and a turn of 15, a 5 wins. A 1 never does: at 100 and 19 it
    // wipes the turn although the sum would be 120.
    if (face != 1 && banked + before.Turn + face >= GoalScores)
        End(TOutcome::Won);
}

void TGameRecord::AddPass()
{
    Append(PassCode);
}

void TGameRecord::AddGiveUp(TSide side)
{
    // The outcome is set after the move, since Append refuses a game that has ended.
    Append(side == TSide::Player ? PlayerGivesUp : PartnerGivesUp);
    End(TOutcome::GivenUp);
}

void TGameRecord::Abandon()
{
    // An outcome already reached stays, so TGame can call this after a win or a give-up too.
    if (Result == TOutcome::InPlay)
        End(TOutcome::Abandoned);
}

// A run keeps every game it played: an ended one gives back what it had
// reserved for more moves.
void TGameRecord::End(TOutcome outcome)
{
    Result = outcome;
    Codes.shrink_to_fit();
}

void TGameRecord::AddArranged(const TPosition& p)
{
    if (Result != TOutcome::InPlay)
        throw std::logic_error("a position arranged after the end of the game");
    // All three numbers are tested before the first byte is written, so a refusal cannot leave
    // half a position in Codes.
    for (const std::int32_t n : {p.PlayerBanked, p.PartnerBanked, p.Turn})
        if (n < 0 || n > MaxArranged)
            throw std::logic_error("an arranged position out of range: " + std::to_string(n));
    Codes.push_back(ArrangedCode);
    for (const std::int32_t n : {p.PlayerBanked, p.PartnerBanked, p.Turn}) {
        // Low byte first, as Read16 expects: 300 is kept as 44 and 1, and 44 + 256 gives 300
        // again.
        Codes.push_back(static_cast<std::uint8_t>(n & 0xFF));
        Codes.push_back(static_cast<std::uint8_t>(n >> 8));
    }
    Codes.push_back(p.Holder == TSide::Player ? 0 : 1);
    Current = p;
}

std::size_t TGameRecord::Apply(std::size_t i, TPosition& p) const
{
    const std::uint8_t code = Codes[i];
    // Bound to the side holding the die now, and still that side's points after Holder changes
    // below.
    std::int32_t& banked = HolderBanked(p);
    if (code == 1) {
        p.Turn = 0;
        p.Holder = Opponent(p.Holder);
    } else if (IsThrow(code)) {
        p.Turn += code;
        // The total may pass the goal: 100 banked, a turn of 18 and a 4 bank 122. The die stays
        // with the winner.
        if (banked + p.Turn >= GoalScores) {
            // The game ends with the winning points banked.
            banked += p.Turn;
            p.Turn = 0;
        }
    } else if (code == PassCode) {
        banked += p.Turn;
        p.Turn = 0;
        p.Holder = Opponent(p.Holder);
    } else if (code == ArrangedCode) {
        const std::uint8_t* at = &Codes[i + 1];
        p = TPosition{Read16(at), Read16(at + 2), Read16(at + 4), at[6] ? TSide::Partner : TSide::Player};
        return i + ArrangedSize;
    }
    // Giving up changes no points.
    return i + 1;
}

std::vector<TMove> TGameRecord::Moves() const
{
    std::vector<TMove> moves;
    moves.reserve(Count);
    TPosition p{0, 0, 0, First};
    for (std::size_t i = 0; i < Codes.size();) {
        const std::uint8_t code = Codes[i];
        // An arranged position makes no move of its own, but Apply still takes it in, so the next
        // move starts from it.
        if (code != ArrangedCode) {
            TMove move{};
            move.Holder = move.Side = p.Holder;
            move.PlayerBanked = p.PlayerBanked;
            move.PartnerBanked = p.PartnerBanked;
            move.Turn = p.Turn;
            if (IsThrow(code)) {
                move.Kind = TMoveKind::Throw;
                move.Face = code;
            } else if (code == PassCode) {
                move.Kind = TMoveKind::Pass;
            } else {
                move.Kind = TMoveKind::GiveUp;
                move.Side = code == PlayerGivesUp ? TSide::Player : TSide::Partner;
            }
            moves.push_back(move);
        }
        // Applied only after the move is stored, so that each move keeps the position it was made
        // from.
        i = Apply(i, p);
    }
    return moves;
}

// Asking for more moves than the record has gives its last position.
TPosition TGameRecord::PositionAfter(std::size_t moves) const
{
    TPosition p{0, 0, 0, First};
    std::size_t done = 0;
    std::size_t i = 0;
    // An arranged position right after the last move counted still applies.
    while (i < Codes.size() && (done < moves || Codes[i] == ArrangedCode)) {
        if (Codes[i] != ArrangedCode)
            ++done;
        i = Apply(i, p);
    }
    return p;
}

std::string TGameRecord::ToText() const
{
    std::string text;
    // Enough when no position was arranged. An arranged one takes more text than its eight bytes,
    // nine characters even for "@0,0,0,0;", and the string grows.
    text.reserve(Codes.size());
    for (std::size_t i = 0; i < Codes.size(); ++i) {
        const std::uint8_t code = Codes[i];
        if (IsThrow(code)) {
            text.push_back(static_cast<char>('0' + code));
        } else if (code == PassCode) {
            text.push_back('p');
        } else if (code == ArrangedCode) {
            const std::uint8_t* at = &Codes[i + 1];
            text += '@' + std::to_string(Read16(at)) + ',' + std::to_string(Read16(at + 2)) + ','
                + std::to_string(Read16(at + 4)) + ',' + (at[6] ? '1' : '0') + ';';
            // One less than the whole size, because the loop adds the last step.
            i += ArrangedSize - 1;
        } else {
            text.push_back(code == PlayerGivesUp ? 'g' : 'G');
        }
    }
    return text;
}

namespace {

// Reads "a,b,t,h;" at text[i...]; returns the index after the ';' or npos.
std::size_t ParseArranged(const std::string& text, std::size_t i, TPosition& p)
{
    std::int32_t values[4] = {};
    for (int k = 0; k < 4; ++k) {
        const char* begin = text.data() + i;
        const char* end = text.data() + text.size();
        // A number too big for 32 bits comes back as an error, not an exception. A minus sign is
        // accepted here; InsideGoal refuses negative points later.
        const auto [next, error] = std::from_chars(begin, end, values[k]);
        // The end must be ruled out before the separator is read.
        if (error != std::errc() || next == end || *next != (k < 3 ? ',' : ';'))
            return std::string::npos;
        i = static_cast<std::size_t>(next - text.data()) + 1;
    }
    if (values[3] != 0 && values[3] != 1)
        return std::string::npos;
    p = TPosition{values[0], values[1], values[2], values[3] ? TSide::Partner : TSide::Player};
    return i;
}

} // namespace

std::optional<TGameRecord> TGameRecord::FromText(std::int32_t number, TSide starter, std::int32_t goal,
                                                 TOutcome outcome, const std::string& moves)
{
    if (goal < 1 || moves.size() > MaxTextLength)
        return std::nullopt;
    TGameRecord record(number, starter, goal);
    try {
        for (std::size_t i = 0; i < moves.size();) {
            const char c = moves[i];
            if (c == '@') {
                TPosition p;
                i = ParseArranged(moves, i + 1, p);
                if (i == std::string::npos || !InsideGoal(p, goal))
                    return std::nullopt;
                // With a goal above 65536 a number can be inside it and still not fit two bytes;
                // AddArranged then throws and the text is refused.
                record.AddArranged(p);
                continue;
            }
            if (c >= '1' && c <= '6')
                record.AddThrow(c - '0');
            else if (c == 'p')
                record.AddPass();
            else if (c == 'g' || c == 'G')
                record.AddGiveUp(c == 'g' ? TSide::Player : TSide::Partner);
            else
                return std::nullopt;
            ++i;
        }
    } catch (const std::logic_error&) {
        // Reached, for example, by "6p" with a goal of 6: the 6 wins, and the pass after it
        // throws.
        return std::nullopt;
    }
    // The text has no mark for an abandoned game, so it is closed here. If the moves had already
    // ended it, Abandon changes nothing and the test below refuses the record.
    if (outcome == TOutcome::Abandoned)
        record.Abandon();
    // The moves decide how the game ended; a stored outcome that disagrees is damage.
    if (record.Outcome() != outcome)
        return std::nullopt;
    return record;
}
