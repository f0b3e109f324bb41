#pragma once

#include "ScaledForm.h"

#include <QSize>

#include <vector>

class QWidget;

// A window of fixed size drawn at a chosen scale: rebuilt from its design at
// each factor, exactly as a start at that scale draws it, its labels and
// buttons fitted to their texts, grown about its centre and kept on the screen.
class TScaledWindow
{
public:
    // Made right after setupUi: the window at the design's scale, its texts
    // fitted. Its scales are the percents.
    TScaledWindow(QWidget& window, std::vector<int> percents);

    // Takes the window's size, laid out at the design's scale, as its size at 100 %.
    void Settle();
    // The largest of the percents up to the wanted one at which the window,
    // with the frame the window manager draws around it, fits its screen.
    int Fitting(int wanted) const;
    void SetFactor(double factor);

private:
    QWidget& Window;
    TScaledForm Form;
    std::vector<int> Percents;
    QSize SizeAtHundred;
};
