#pragma once

#include <QObject>

class TGameKeeper;

// Tells the person, from the game's window, that games are not being kept:
// once a run, when the first one fails, and again when the run ends, with how
// many were lost. The game goes on either way.
class TKeepWarning : public QObject
{
    Q_OBJECT
public:
    explicit TKeepWarning(TGameKeeper& keeper, QObject* parent = nullptr);

    // The run is over and every game was handed to the history.
    void RunEnded();

private:
    TGameKeeper& Keeper;
    bool Told = false;
};
