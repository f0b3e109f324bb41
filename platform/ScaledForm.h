#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// A form laid out in Designer that can be drawn bigger while it runs. Made
// right after setupUi, it gives the fonts their pixel sizes and scales the form
// by DesignScale, as a form drawn once at start-up would be, and keeps every
// designed position, size, size limit, icon size and font size, so each
// later factor is computed from the design itself, never from a scaled form:
// no rounding piles up, and 100 % is exactly the design's form again.
class TScaledForm
{
public:
    explicit TScaledForm(QWidget* form);

    // Draws the form at factor times the design's scale (1.0 the design).
    // Icons follow the factor alone: the design keeps them at their size
    // whatever the font.
    void SetFactor(double factor);
    double Factor() const { return UserFactor; }
    // The base font's scale here, against the font the form was drawn for.
    double DesignRatio() const { return Ratio; }

private:
    struct TPart
    {
        QPointer<QWidget> Widget;
        QRect Geometry;
        QSize Minimum;
        QSize Maximum;
        QSize IconSize;
        int PixelSize = 0;
        bool Placed = false; // placed by hand, not by a layout
    };

    void Apply(double ratio, double factor);

    QWidget* Form;
    QSize FormSize;
    QSize FormMinimum;
    QSize FormMaximum;
    int FormPixelSize = 0;
    double Ratio = 1.0;
    double UserFactor = 1.0;
    std::vector<TPart> Parts;
};

// The largest of the sizes, in per cent, up to the wanted one, at which a
// window of `atHundred` pixels at 100 % fits `available`; never below the
// smallest size.
int LargestFittingPercent(QSize atHundred, QSize available, int wanted, const std::vector<int>& percents);
