#pragma once

#include <QObject>
#include <QPalette>
#include <QTimer>

#include <chrono>

class TMainForm;
class TStrategySolver;

// Plays the Partner's side for a person alone: one step at a time, through the
// window's own handlers, slowly enough that every throw can be seen on the die.
class TComputerPartner : public QObject
{
    Q_OBJECT
public:
    TComputerPartner(TMainForm& form, TStrategySolver& solver);

    bool IsOn() const { return On; }
    void SetOn(bool on);

    // How long after a refresh the next step comes.
    void SetPace(std::chrono::milliseconds pace) { Timer.setInterval(pace); }

    // After every refresh of the window: the computer takes the die or lets go.
    void Refreshed();

private:
    void Step();
    void LockPartnerControls(bool lock);

    TMainForm& Form;
    TStrategySolver& Solver;
    QTimer Timer;
    bool On = false;
    bool Locked = false;
    QPalette Refused;
    QPalette Usual;
};
