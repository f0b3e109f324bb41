#include "WindowPlacement.h"

#include <algorithm>
#include <array>
#include <functional>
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

// The window next to the game on that side, lined up with the game's top or
// left edge, or its bottom or right one, or the screen's; then pushed onto
// the screen, which may put it over the game.
void AddBeside(std::vector<TCandidate>& placed, const QRect& game, const QSize& size, const QRect& screen,
               TSide side)
{
    const auto along = Horizontal(side)
                           ? std::array{game.top(), game.bottom() + 1 - size.height(), screen.top(),
                                        screen.bottom() + 1 - size.height()}
                           : std::array{game.left(), game.right() + 1 - size.width(), screen.left(),
                                        screen.right() + 1 - size.width()};
    for (const int start : along) {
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
        placed.push_back({OntoScreen(QRect(at, size), screen), side});
    }
}

// The window cut to fit the room on that side, never below its least size.
QSize ShrunkFor(const TPlacementAsked& asked, TSide side)
{
    const int room = Room(asked.Game, asked.Screen, side) - Gap;
    QSize size = asked.Size;
    if (Horizontal(side))
        size.setWidth(std::max(std::min(size.width(), room), asked.Minimum.width()));
    else
        size.setHeight(std::max(std::min(size.height(), room), asked.Minimum.height()));
    return size;
}

} // namespace

QRect OntoScreen(const QRect& frame, const QRect& screen)
{
    const QSize size = frame.size().boundedTo(screen.size());
    const int x = std::clamp(frame.left(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QRect PlaceBeside(const TPlacementAsked& asked)
{
    std::array sides{TSide::Right, TSide::Left, TSide::Below, TSide::Above};
    std::stable_sort(sides.begin(), sides.end(), [&](TSide a, TSide b) {
        return Room(asked.Game, asked.Screen, a) > Room(asked.Game, asked.Screen, b);
    });
    std::vector<TCandidate> whole;
    std::vector<TCandidate> shrunk;
    for (const TSide side : sides) {
        AddBeside(whole, asked.Game, asked.Size.boundedTo(asked.Screen.size()), asked.Screen, side);
        AddBeside(shrunk, asked.Game, ShrunkFor(asked, side).boundedTo(asked.Screen.size()), asked.Screen, side);
    }
    // Whole before shrunk: beside the game, then clear of it across a corner,
    // then over the rest of it but clear of what must stay in sight.
    const std::array<std::function<bool(const TCandidate&)>, 3> wishes{
        [&](const TCandidate& c) { return OnItsSide(c, asked.Game); },
        [&](const TCandidate& c) { return !c.Frame.intersects(asked.Game); },
        [&](const TCandidate& c) { return !c.Frame.intersects(asked.Keep); },
    };
    for (const auto& wish : wishes)
        for (const auto* candidates : {&whole, &shrunk})
            for (const TCandidate& c : *candidates)
                if (wish(c))
                    return c.Frame;
    // Nowhere is clear: cover as little of it as can be.
    whole.insert(whole.end(), shrunk.begin(), shrunk.end());
    return std::min_element(whole.begin(), whole.end(), [&](const TCandidate& a, const TCandidate& b) {
               return Overlap(a.Frame, asked.Keep) < Overlap(b.Frame, asked.Keep);
           })->Frame;
}
