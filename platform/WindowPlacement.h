#pragma once

#include <QRect>
#include <QSize>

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
};

// Beside the game, on the side with more room where the window fits whole;
// else beside it shrunk towards Minimum; else over the rest of the game, as
// close as can be without covering Keep. Always wholly inside Screen.
QRect PlaceBeside(const TPlacementAsked& asked);

// A remembered frame on this screen: moved, and shrunk if it must be, until
// it lies wholly inside it.
QRect OntoScreen(const QRect& frame, const QRect& screen);
