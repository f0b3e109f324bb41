#pragma once

#include "PlayMode.h"
#include "Strength.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class TGame;
class TStrategySolver;

// Plays the Partner's side for a person alone: one step at a time, asked of
// whoever shows the game, slowly enough that every throw can be seen on the die.
class TComputerPartner : public QObject
{
    Q_OBJECT
public:
    TComputerPartner(const TGame& game, TStrategySolver& solver, QObject* parent = nullptr);

    bool IsOn() const { return On; }
    void SetOn(bool on);
    // Takes effect at the computer's next decision.
    TStrength Strength() const { return Level; }
    void SetStrength(TStrength strength) { Level = strength; }
    // Whom the person plays now: the other person, or the computer at its strength.
    TPlayMode Mode() const { return On ? ComputerMode(Level) : TPlayMode::TwoPeople; }

    // How long after a refresh the next step comes.
    void SetPace(std::chrono::milliseconds pace) { Timer.setInterval(pace); }
    std::chrono::milliseconds Pace() const { return Timer.intervalAsDuration(); }
    // Whether its next step is on the way; a step that comes finds the game as it is then.
    bool StepPending() const { return Timer.isActive(); }

    // After every refresh of the game's display: the computer takes the die or lets go.
    void Refreshed();

signals:
    void ThrowWanted();
    void PassWanted();
    // The computer has taken the die (true) or let it go (false): the
    // Partner's controls are not the person's meanwhile.
    void HoldsDieChanged(bool holds);

private:
    void Step();

    const TGame& Game;
    TStrategySolver& Solver;
    QTimer Timer;
    bool On = false;
    TStrength Level = TStrength::Master;
    bool Holds = false;
};
