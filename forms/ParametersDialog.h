#pragma once

#include "Parameters.h"
#include "Strength.h"
#include "ui_ParametersDialog.h"

#include <QDialog>

// Игра → Параметры: the player's choices, shown as they are and taken only
// on OK. The computer's on/off and strength are the menus' own; the dialog
// shows them as the menus have them and hands back what was chosen.
class TParametersDialog : public QDialog, public Ui::TParametersDialog
{
    Q_OBJECT
public:
    // `fittingPercent`: the largest scale whose window fits the screen.
    TParametersDialog(const TParameters& parameters, bool computerOn, TStrength strength, int fittingPercent,
                      QWidget* owner = nullptr);

    TParameters Parameters() const;
    bool ComputerOn() const { return ComputerBox->isChecked(); }
    TStrength Strength() const { return static_cast<TStrength>(StrengthBox->currentIndex()); }

private:
    void ShowScaleNote();

    int FittingPercent;
};
