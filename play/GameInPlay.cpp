#include "GameInPlay.h"

#include "Game.h"
#include "Preferences.h"

#include <utility>

TGameInPlay::TGameInPlay(TGame& game, QObject* parent)
    : QObject(parent), Game(game), ComputerPartner(game, StrategySolver), GameKeeper(game, StrategySolver, ComputerPartner)
{
    // One look at the settings file for every choice kept in it.
    const TPreferences preferences;
    ComputerPartner.SetStrength(preferences.ComputerStrength());
    ComputerPartner.SetOn(preferences.ComputerPartner());
    Chosen = preferences.Parameters();
    ComputerPartner.SetPace(PaceInterval(Chosen.Pace));
    connect(&StrategySolver, &TStrategySolver::Ready, this, [this] {
        if (std::exchange(HintWanted, false))
            emit HintReady(*StrategySolver.Strategy());
    });
}

void TGameInPlay::SetComputerOn(bool on)
{
    TPreferences().SetComputerPartner(on);
    if (on && ComputerPartner.Strength() == TStrength::Master)
        StrategySolver.Request(); // the computer should be ready by its first turn
    ComputerPartner.SetOn(on);
}

void TGameInPlay::SetStrength(TStrength strength)
{
    TPreferences().SetComputerStrength(strength);
    if (ComputerPartner.IsOn() && strength == TStrength::Master)
        StrategySolver.Request();
    ComputerPartner.SetStrength(strength);
}

void TGameInPlay::SetParameters(const TParameters& parameters)
{
    TPreferences().SetParameters(parameters);
    Chosen = parameters;
    ComputerPartner.SetPace(PaceInterval(Chosen.Pace));
}

void TGameInPlay::AskHint()
{
    if (const TStrategy* strategy = StrategySolver.Strategy()) {
        emit HintReady(*strategy);
        return;
    }
    HintWanted = true;
    StrategySolver.Request();
}

bool TGameInPlay::Close()
{
    Game.Leave();
    return GameKeeper.Close();
}
