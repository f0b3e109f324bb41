#pragma once

#include "HistoryFile.h"
#include "Practice.h"

// The practice kept in the history's file, beside the games it came from.
// A row that could not be a position of the game is left out when read.
class TPracticeStore
{
public:
    explicit TPracticeStore(THistoryFile& file) : File(file) {}

    // An empty practice when the file has none or cannot be read. No more
    // than the queue holds is read, however many rows the file has.
    TPracticeState Load();
    // Replaces what was kept, in one transaction; an empty state forgets it.
    bool Save(const TPracticeState& state);

private:
    THistoryFile& File;
};
