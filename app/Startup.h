#pragma once

class TApplication;

// Creates the two forms in order and runs the game until the main window
// closes. A failure during start-up gets the standard error box and a
// non-zero result; the main window then never shows.
int WinMain(TApplication& application);
