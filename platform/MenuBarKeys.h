#pragma once

class QMenuBar;

// A menu closed by Esc leaves its menu bar holding the keyboard, and the bar
// then takes the next Esc to let go of it: that press would do nothing else.
// With this, Esc lets go of the bar and still reaches the window's own command.
void PassEscapeThroughMenuBar(QMenuBar& bar);
