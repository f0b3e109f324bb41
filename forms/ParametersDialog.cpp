#include "ParametersDialog.h"

#include <algorithm>

TParametersDialog::TParametersDialog(const TParameters& parameters, bool computerOn, TStrength strength,
                                     int fittingPercent, QWidget* owner)
    : QDialog(owner), FittingPercent(fittingPercent)
{
    setupUi(this);
    for (int percent : ScalePercents)
        ScaleBox->addItem(tr("%1 %").arg(percent), percent);
    ScaleBox->setCurrentIndex(std::max(0, ScaleBox->findData(parameters.ScalePercent)));
    PaceBox->setCurrentIndex(static_cast<int>(parameters.Pace));
    AskBox->setChecked(parameters.AskBeforeGivingUp);
    WinnerBox->setChecked(parameters.NameWinner);
    EveryThrowBox->setChecked(parameters.ShowEveryThrow);
    SoundBox->setChecked(parameters.Sound);
    ComputerBox->setChecked(computerOn);
    StrengthBox->setCurrentIndex(static_cast<int>(strength));
    connect(ScaleBox, &QComboBox::currentIndexChanged, this, &TParametersDialog::ShowScaleNote);
    ShowScaleNote();
}

TParameters TParametersDialog::Parameters() const
{
    TParameters parameters;
    parameters.ScalePercent = ScaleBox->currentData().toInt();
    parameters.Pace = static_cast<TPace>(PaceBox->currentIndex());
    parameters.AskBeforeGivingUp = AskBox->isChecked();
    parameters.NameWinner = WinnerBox->isChecked();
    parameters.ShowEveryThrow = EveryThrowBox->isChecked();
    parameters.Sound = SoundBox->isChecked();
    return parameters;
}

// The choice is kept as made, for a bigger screen; the window takes what fits.
void TParametersDialog::ShowScaleNote()
{
    const int wanted = ScaleBox->currentData().toInt();
    ScaleNote->setVisible(wanted > FittingPercent);
    if (wanted > FittingPercent)
        ScaleNote->setText(tr("Окно в %1 не помещается на экране: будет %2.")
                               .arg(tr("%1 %").arg(wanted), tr("%1 %").arg(FittingPercent)));
}
