#pragma once

class QKeyEvent;
class QWidget;

// A window beside the game closes by Esc, as a box does, and takes Enter for
// nothing, so no key meant for it throws or passes in the game. True when the
// key was one of these and has been taken.
bool TakeSideWindowKey(QWidget& window, QKeyEvent& event);
