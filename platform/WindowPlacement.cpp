#include "WindowPlacement.h"

#include <algorithm>
#include <array>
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

// The window next to the game on that side, lined up with the game's top or
// left edge, or its bottom or right one, or the screen's; then pushed onto
// the screen, which may put it over the game.
std::vector<QRect> Beside(const QRect& game, const QSize& size, const QRect& screen, TSide side)
{
    std::vector<QRect> placed;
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
        placed.push_back(OntoScreen(QRect(at, size), screen));
    }
    return placed;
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
    const QSize size = asked.Size.boundedTo(asked.Screen.size());

    // Whole, and clear of the game.
    std::vector<QRect> whole;
    for (const TSide side : sides) {
        for (const QRect& r : Beside(asked.Game, size, asked.Screen, side))
            whole.push_back(r);
    }
    for (const QRect& r : whole)
        if (!r.intersects(asked.Game))
            return r;
    // Whole, over the rest of the game.
    for (const QRect& r : whole)
        if (!r.intersects(asked.Keep))
            return r;
    // Shrunk, clear of the game, then clear of what must stay in sight.
    std::vector<QRect> shrunk;
    for (const TSide side : sides) {
        for (const QRect& r : Beside(asked.Game, ShrunkFor(asked, side).boundedTo(asked.Screen.size()), asked.Screen, side))
            shrunk.push_back(r);
    }
    for (const QRect& r : shrunk)
        if (!r.intersects(asked.Game))
            return r;
    for (const QRect& r : shrunk)
        if (!r.intersects(asked.Keep))
            return r;
    // Nowhere is clear: cover as little of it as can be.
    whole.insert(whole.end(), shrunk.begin(), shrunk.end());
    return *std::min_element(whole.begin(), whole.end(), [&](const QRect& a, const QRect& b) {
        return Overlap(a, asked.Keep) < Overlap(b, asked.Keep);
    });
}
