#pragma once

#include <optional>

// Answers --help and --version, and refuses options and arguments the game
// does not know, before there is any window system to need: these end the
// program here with the status returned. Qt's own options (-platform, -style,
// -display, ...) pass, for the application object to take. Call it before the
// application object exists; argc and argv are main's.
std::optional<int> AnswerCommandLine(int& argc, char** argv);
