#pragma once

#include <QApplication>

#include <optional>

// The application a measure's windows need: the one running already, or one
// of its own, drawn off-screen when there is no X server (or always, if asked).
class TBenchApplication
{
public:
    explicit TBenchApplication(bool offScreen = false);

private:
    // QApplication keeps a reference to its arguments for its whole life.
    int Argc = 1;
    char Name[15] = "zeradeza-bench";
    char* Argv[2] = {Name, nullptr};
    std::optional<QApplication> App;
};
