#pragma once

#include "ComputerPartner.h"
#include "GameKeeper.h"
#include "Parameters.h"
#include "StrategySolver.h"
#include "Strength.h"

#include <QObject>

class TGame;
class TStrategy;

// What a game in play needs beside the game itself: the computer that may play
// the Partner, the solver of the perfect strategy, the keeper of every game
// that ends, and the choices kept between runs, read once here and written
// as each is made. Whoever shows the game builds one and connects to it.
class TGameInPlay : public QObject
{
    Q_OBJECT
public:
    explicit TGameInPlay(TGame& game, QObject* parent = nullptr);

    TStrategySolver& Solver() { return StrategySolver; }
    TComputerPartner& Computer() { return ComputerPartner; }
    TGameKeeper& Keeper() { return GameKeeper; }
    const TParameters& Parameters() const { return Chosen; }

    void SetComputerOn(bool on);
    void SetStrength(TStrength strength);
    void SetParameters(const TParameters& parameters);

    // Advice for the side that holds the die: HintReady follows once the
    // game is solved, at once if it is.
    void AskHint();
    // The program is closing: the game in play is left, and every game that
    // ended is handed to the history, which is given a short while to write
    // them; false if it did not.
    bool Close();

signals:
    void HintReady(const TStrategy& strategy);

private:
    TGame& Game;
    // In this order: the keeper reviews and writes the games still waiting
    // when it goes, and needs the computer's mode and the solver for that.
    TStrategySolver StrategySolver;
    TComputerPartner ComputerPartner;
    TGameKeeper GameKeeper;
    TParameters Chosen;
    bool HintWanted = false;
};
