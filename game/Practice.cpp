#include "Practice.h"

#include "Strategy.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

bool TPractice::OnlyDrawn() const
{
    return std::all_of(State.Queue.begin(), State.Queue.end(), [](const TPracticeItem& i) { return i.Drawn(); });
}

void TPractice::Add(std::vector<TPracticeItem> items)
{
    const bool own = std::any_of(items.begin(), items.end(), [](const TPracticeItem& i) { return !i.Drawn(); });
    if (own)
        std::erase_if(State.Queue, [](const TPracticeItem& i) { return i.Drawn(); });
    std::stable_sort(items.begin(), items.end(),
                     [](const TPracticeItem& a, const TPracticeItem& b) { return a.Cost > b.Cost; });
    auto& queue = State.Queue;
    for (TPracticeItem& item : items) {
        const auto same = [&item](const TPracticeItem& q) { return q.Position == item.Position; };
        if (std::any_of(queue.begin(), queue.end(), same))
            continue;
        item.RightInRow = 0;
        item.Answered = false;
        const auto before = std::find_if(queue.begin(), queue.end(), [&item](const TPracticeItem& q) {
            return !q.Answered && q.Cost < item.Cost;
        });
        queue.insert(before, item);
        if (queue.size() > MaxQueued) {
            // Unanswered positions lie in order of cost: the last is the cheapest.
            const auto cheapest = std::find_if(queue.rbegin(), queue.rend(),
                                               [](const TPracticeItem& q) { return !q.Answered; });
            queue.erase(std::next(cheapest).base());
        }
    }
}

void TPractice::Answer(bool right)
{
    auto& queue = State.Queue;
    if (queue.empty())
        return;
    ++State.Answers;
    TPracticeItem item = queue.front();
    queue.erase(queue.begin());
    item.Answered = true;
    if (right) {
        ++State.RightAnswers;
        if (++item.RightInRow >= RetiredAfter)
            return;
        queue.push_back(item);
        return;
    }
    item.RightInRow = 0;
    queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(std::min(ComesBackAfter, queue.size())), item);
}

std::vector<TPracticeItem> MistakesOf(const TGameReview& review, TPlayMode mode, std::int64_t ended)
{
    std::vector<TPracticeItem> items;
    for (const TDecisionReview& d : review.Decisions) {
        if (d.Slip == TSlip::None || d.Move.Kind == TMoveKind::GiveUp)
            continue;
        if (mode != TPlayMode::TwoPeople && d.Move.Side != TSide::Player)
            continue;
        TPracticeItem item;
        item.Position = {d.Move.Own(), d.Move.Other(), d.Move.Turn};
        item.Cost = d.ChanceLost;
        item.Ended = ended;
        items.push_back(item);
    }
    return items;
}

std::vector<TPracticeItem> Costliest(std::vector<TPracticeItem> items, std::size_t count)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const TPracticeItem& a, const TPracticeItem& b) { return a.Cost > b.Cost; });
    std::vector<TPracticeItem> kept;
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> seen;
    for (TPracticeItem& item : items) {
        if (kept.size() == count)
            break;
        if (seen.insert({item.Position.Own, item.Position.Other, item.Position.Turn}).second)
            kept.push_back(std::move(item));
    }
    return kept;
}

TPracticeVerdict Judge(const TStrategy& strategy, const TPracticePosition& p, bool thrown)
{
    TPracticeVerdict v;
    v.ThrowChance = strategy.ThrowChance(p.Own, p.Other, p.Turn);
    v.PassChance = strategy.PassChance(p.Own, p.Other, p.Turn);
    const double chosen = thrown ? v.ThrowChance : v.PassChance;
    const double other = thrown ? v.PassChance : v.ThrowChance;
    v.Right = chosen > other - PracticeTie;
    return v;
}

std::vector<TPracticeItem> DrawPositions(const TStrategy& strategy, std::size_t count, std::mt19937& random)
{
    const std::int32_t goal = strategy.Goal();
    std::uniform_int_distribution<std::int32_t> banked(0, goal - 1);
    std::vector<TPracticeItem> items;
    // Positions worth practising are common enough that a few thousand tries
    // find them; a small goal may have too few, and gets fewer.
    for (int tries = 0; tries < 20000 && items.size() < count; ++tries) {
        const std::int32_t own = banked(random);
        const std::int32_t other = banked(random);
        if (goal - own <= 2)
            continue;
        // A turn holds 2 or more once something was thrown.
        const std::int32_t turn = std::uniform_int_distribution<std::int32_t>(2, goal - own - 1)(random);
        const double cost = std::abs(strategy.ThrowChance(own, other, turn) - strategy.PassChance(own, other, turn));
        if (cost < DrawnFrom)
            continue;
        const TPracticePosition position {own, other, turn};
        if (std::any_of(items.begin(), items.end(), [&](const TPracticeItem& i) { return i.Position == position; }))
            continue;
        TPracticeItem item;
        item.Position = position;
        item.Cost = cost;
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const TPracticeItem& a, const TPracticeItem& b) { return a.Cost > b.Cost; });
    return items;
}
