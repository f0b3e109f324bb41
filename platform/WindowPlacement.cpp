#include "WindowPlacement.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Room kept between the game's frame and the window's.
constexpr int Gap = 8;

enum class TSide { Right, Left, Below, Above };

int Room(const QRect& game, const QRect& screen, TSide side)
{
    switch (side) {
    case TSide::Right:
        return screen.right() - game.right();
    case TSide::Left:
        return game.left() - screen.left();
    case TSide::Below:
        return screen.bottom() - game.bottom();
    case TSide::Above:
        return game.top() - screen.top();
    }
    return 0;
}

bool Horizontal(TSide side)
{
    return side == TSide::Right || side == TSide::Left;
}

int Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

struct TCandidate
{
    QRect Frame;
    TSide Side;
};

// Wholly on its side of the game, not merely clear of it across a corner.
bool OnItsSide(const TCandidate& c, const QRect& game)
{
    switch (c.Side) {
    case TSide::Right:
        return c.Frame.left() > game.right();
    case TSide::Left:
        return c.Frame.right() < game.left();
    case TSide::Below:
        return c.Frame.top() > game.bottom();
    case TSide::Above:
        return c.Frame.bottom() < game.top();
    }
    return false;
}

// The part of the screen beside the game on that side, a gap away from it.
QRect Band(const QRect& game, const QRect& screen, TSide side)
{
    switch (side) {
    case TSide::Right:
        return {QPoint(game.right() + 1 + Gap, screen.top()), screen.bottomRight()};
    case TSide::Left:
        return {screen.topLeft(), QPoint(game.left() - 1 - Gap, screen.bottom())};
    case TSide::Below:
        return {QPoint(screen.left(), game.bottom() + 1 + Gap), screen.bottomRight()};
    case TSide::Above:
        return {screen.topLeft(), QPoint(screen.right(), game.top() - 1 - Gap)};
    }
    return {};
}

// First and last coordinate along the game's edge (y beside it, x below or above).
using TStretch = std::pair<int, int>;

TStretch Along(const QRect& r, TSide side)
{
    return Horizontal(side) ? TStretch{r.top(), r.bottom()} : TStretch{r.left(), r.right()};
}

// The stretches along that side of the game that no other window reaches
// into within a gap; with none, the screen's whole length.
std::vector<TStretch> Stretches(const QRect& game, const QRect& screen, TSide side, const std::vector<QRect>& others)
{
    const QRect band = Band(game, screen, side);
    std::vector<TStretch> free{Along(screen, side)};
    for (const QRect& other : others) {
        const QRect near = other.adjusted(-Gap, -Gap, Gap, Gap);
        if (!near.intersects(band))
            continue;
        const auto [from, to] = Along(near, side);
        std::vector<TStretch> left;
        for (const auto& [first, last] : free) {
            if (first < from)
                left.emplace_back(first, std::min(last, from - 1));
            if (last > to)
                left.emplace_back(std::max(first, to + 1), last);
        }
        free = std::move(left);
    }
    return free;
}

// The window next to the game on that side, lined up with the game's top or
// left edge, or its bottom or right one, or the stretch's; then pushed onto
// the screen, which may put it over the game.
void AddBeside(std::vector<TCandidate>& placed, const TPlacementAsked& asked, const QSize& size, TSide side,
               const TStretch& stretch)
{
    const QRect& game = asked.Game;
    const int length = Horizontal(side) ? size.height() : size.width();
    const auto [gameFirst, gameLast] = Along(game, side);
    const int latest = std::max(stretch.first, stretch.second + 1 - length);
    for (const int wished : {gameFirst, gameLast + 1 - length, stretch.first, stretch.second + 1 - length}) {
        const int start = std::clamp(wished, stretch.first, latest);
        QPoint at;
        switch (side) {
        case TSide::Right:
            at = {game.right() + 1 + Gap, start};
            break;
        case TSide::Left:
            at = {game.left() - Gap - size.width(), start};
            break;
        case TSide::Below:
            at = {start, game.bottom() + 1 + Gap};
            break;
        case TSide::Above:
            at = {start, game.top() - Gap - size.height()};
            break;
        }
        placed.push_back({OntoScreen(QRect(at, size), asked.Screen), side});
    }
}

// The window cut to the room on that side and to the stretch along it, never
// below `least`.
QSize FittedTo(const TPlacementAsked& asked, TSide side, const TStretch& stretch, const QSize& least)
{
    const int room = Room(asked.Game, asked.Screen, side) - Gap;
    const int length = stretch.second + 1 - stretch.first;
    const auto cut = [](int size, int space, int floor) { return std::max(std::min(size, space), floor); };
    const QSize& size = asked.Size;
    const QSize fitted = Horizontal(side)
                             ? QSize(cut(size.width(), room, least.width()), cut(size.height(), length, least.height()))
                             : QSize(cut(size.width(), length, least.width()), cut(size.height(), room, least.height()));
    return fitted.boundedTo(asked.Screen.size());
}

// Whole, shrunk towards Wanted, shrunk towards Minimum: every side in each.
using TTiers = std::array<std::vector<TCandidate>, 3>;

TTiers Candidates(const TPlacementAsked& asked, const std::array<TSide, 4>& sides, const std::vector<QRect>& others)
{
    TTiers tiers;
    for (const TSide side : sides) {
        for (const TStretch& stretch : Stretches(asked.Game, asked.Screen, side, others)) {
            AddBeside(tiers[0], asked, asked.Size.boundedTo(asked.Screen.size()), side, stretch);
            AddBeside(tiers[1], asked, FittedTo(asked, side, stretch, asked.Wanted), side, stretch);
            AddBeside(tiers[2], asked, FittedTo(asked, side, stretch, asked.Minimum), side, stretch);
        }
    }
    return tiers;
}

int Distance(const QRect& a, const QRect& b)
{
    return (a.topLeft() - b.topLeft()).manhattanLength();
}

} // namespace

QRect OntoScreen(const QRect& frame, const QRect& screen)
{
    const QSize size = frame.size().boundedTo(screen.size());
    const int x = std::clamp(frame.left(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QRect PlaceBeside(const TPlacementAsked& wish)
{
    TPlacementAsked asked = wish;
    asked.Wanted = wish.Wanted.expandedTo(wish.Minimum);
    asked.Size = wish.Size.expandedTo(asked.Wanted);
    std::array sides{TSide::Right, TSide::Left, TSide::Below, TSide::Above};
    std::stable_sort(sides.begin(), sides.end(), [&](TSide a, TSide b) {
        return Room(asked.Game, asked.Screen, a) > Room(asked.Game, asked.Screen, b);
    });
    // Clear of the other windows, in the stretches they leave; else as though
    // they were not there.
    const TTiers clear = Candidates(asked, sides, asked.Others);
    const TTiers anyhow = asked.Others.empty() ? TTiers{} : Candidates(asked, sides, {});
    const auto overOthers = [&](const QRect& frame) {
        int covered = 0;
        for (const QRect& other : asked.Others)
            covered += Overlap(frame, other);
        return covered;
    };
    // The first candidate the wish allows in the tiers named, clear of the
    // others if any is.
    const auto pick = [&](const std::function<bool(const TCandidate&)>& wished,
                          std::initializer_list<std::size_t> tiers) -> std::optional<QRect> {
        for (const auto& [candidates, clearOnly] : {std::pair(&clear, true), std::pair(&anyhow, false)})
            for (const std::size_t tier : tiers)
                for (const TCandidate& c : (*candidates)[tier])
                    if (wished(c) && (!clearOnly || overOthers(c.Frame) == 0))
                        return c.Frame;
        return std::nullopt;
    };
    // Whole, or cut no further than it wants, before cut to its least; in
    // each, beside the game, then clear of it across a corner, then over the
    // rest of it but clear of what must stay in sight.
    const std::array<std::function<bool(const TCandidate&)>, 3> wishes{
        [&](const TCandidate& c) { return OnItsSide(c, asked.Game); },
        [&](const TCandidate& c) { return !c.Frame.intersects(asked.Game); },
        [&](const TCandidate& c) { return !c.Frame.intersects(asked.Keep); },
    };
    for (const auto tiers : {std::initializer_list<std::size_t>{0, 1}, std::initializer_list<std::size_t>{2}})
        for (const auto& wished : wishes)
            if (const auto placed = pick(wished, tiers))
                return *placed;
    // Nowhere is clear: cover as little of it as can be, then of the others.
    std::vector<TCandidate> all;
    for (const TTiers* tiers : {&clear, &anyhow})
        for (const auto& tier : *tiers)
            all.insert(all.end(), tier.begin(), tier.end());
    return std::min_element(all.begin(), all.end(), [&](const TCandidate& a, const TCandidate& b) {
               return std::pair(Overlap(a.Frame, asked.Keep), overOthers(a.Frame))
                   < std::pair(Overlap(b.Frame, asked.Keep), overOthers(b.Frame));
           })->Frame;
}

QRect PlaceChosen(const QRect& frame, const TPlacementAsked& asked)
{
    const QRect placed =
        OntoScreen(QRect(frame.topLeft(), frame.size().expandedTo(asked.Minimum)), asked.Screen);
    const QRect& keep = asked.Keep;
    if (!placed.intersects(keep))
        return placed;
    // Off it to the left or right, up or down, whichever is the shortest way.
    std::optional<QRect> best;
    for (const QPoint& move : {QPoint(keep.left() - 1 - placed.right(), 0), QPoint(keep.right() + 1 - placed.left(), 0),
                               QPoint(0, keep.top() - 1 - placed.bottom()), QPoint(0, keep.bottom() + 1 - placed.top())}) {
        const QRect moved = OntoScreen(placed.translated(move), asked.Screen);
        if (!moved.intersects(keep) && (!best || Distance(moved, placed) < Distance(*best, placed)))
            best = moved;
    }
    if (best)
        return *best;
    TPlacementAsked beside = asked;
    beside.Size = placed.size();
    beside.Wanted = {};
    return PlaceBeside(beside);
}
