#include "ComputerPartner.h"

#include "Game.h"
#include "StrategySolver.h"

#include <QApplication>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Another window's modal loop, or an open menu, holds the game still.
bool SomethingElseHasTheUser()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

} // namespace

TComputerPartner::TComputerPartner(const TGame& game, TStrategySolver& solver, QObject* parent)
    : QObject(parent), Game(game), Solver(solver)
{
    Timer.setSingleShot(true);
    Timer.setInterval(600ms);
    connect(&Timer, &QTimer::timeout, this, &TComputerPartner::Step);
    connect(&Solver, &TStrategySolver::Ready, this, &TComputerPartner::Refreshed);
}

void TComputerPartner::SetOn(bool on)
{
    On = on;
    Refreshed();
}

void TComputerPartner::Refreshed()
{
    const bool computersTurn = On && Game.PartnerActive;
    // Most refreshes leave the die where it was.
    if (computersTurn != Holds) {
        Holds = computersTurn;
        emit HoldsDieChanged(Holds);
    }
    // A step that was pending is dropped: the next one counts from this refresh.
    if (computersTurn)
        Timer.start();
    else
        Timer.stop();
}

void TComputerPartner::Step()
{
    if (!On || !Game.PartnerActive)
        return;
    if (SomethingElseHasTheUser()) {
        Timer.start();
        return;
    }
    const TStrategy* strategy = Solver.Strategy();
    if (Level == TStrength::Master && !strategy) {
        Solver.Request(); // Ready brings us back
        return;
    }
    bool throwDie = true;
    try {
        throwDie = StrengthThrows(Level, strategy, Game.Partner.GetSumScores(), Game.Player.GetSumScores(),
                                  Game.Partner.GetCurrentScores());
    } catch (const std::logic_error&) {
        // Only a position no game reaches lies outside the table; throwing is
        // always a legal move.
    }
    if (throwDie)
        emit ThrowWanted();
    else
        emit PassWanted();
}
