#pragma once

class QMenuBar;

// A menu closed by Esc leaves its menu bar holding the keyboard, and the bar
// then takes the next Esc to let go of it: that press would do nothing else.
// With this, Esc gives the keyboard back to the window and reaches the
// window's own command, exactly once per press.
void PassEscapeThroughMenuBar(QMenuBar& bar);
