#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Where a window of the game goes, worked out from rectangles alone (frames
// included, in screen coordinates), so any window can be placed the same way
// and the rules can be tried without a window system.
struct TPlacementAsked
{
    // The game's window, and the part of it that must stay in sight: the die
    // and the controls of the side that holds it.
    QRect Game;
    QRect Keep;
    // The window's own size, and the least it can be shrunk to.
    QSize Size;
    QSize Minimum;
    // The screen's area that windows may use.
    QRect Screen;
    // The least size at which the window shows what it holds without cutting
    // it (a table's columns, say): it is shrunk below that only where it fits
    // nowhere at that size. Empty: Minimum.
    QSize Wanted = {};
    // The frames of the game's other windows that are open: kept clear of
    // where the screen has room.
    std::vector<QRect> Others = {};
};

// Beside the game, on the side with more room where the window fits whole;
// else beside it shrunk towards Wanted; else clear of the game across a
// corner; else over the rest of the game without covering Keep. Only where
// none of that can be had is it shrunk towards Minimum, and the same sought
// again. Clear of the other windows wherever that can be had on the same
// terms. Always wholly inside Screen.
QRect PlaceBeside(const TPlacementAsked& asked);

// A frame the person chose (asked.Size and asked.Wanted aside): no smaller
// than Minimum, moved, and shrunk if it must be, until it lies wholly on the
// screen, then moved the least it takes to uncover Keep; where no such move
// does, placed beside the game at its size.
QRect PlaceChosen(const QRect& frame, const TPlacementAsked& asked);

// A remembered frame on this screen: moved, and shrunk if it must be, until
// it lies wholly inside it.
QRect OntoScreen(const QRect& frame, const QRect& screen);
