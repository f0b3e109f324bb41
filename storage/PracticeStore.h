#pragma once

#include "History.h"
#include "Practice.h"

// The practice kept in the history's file, beside the games it came from.
// A row that could not be a position of the game is left out when read.
class TPracticeStore
{
public:
    explicit TPracticeStore(THistory& history) : History(history) {}

    // An empty practice when the file has none or cannot be read.
    TPracticeState Load() const;
    // Replaces what was kept, in one transaction.
    bool Save(const TPracticeState& state);

private:
    THistory& History;
};
