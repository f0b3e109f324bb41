#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// A designed length, size or size limit at the given ratio; a limit left
// open stays open.
int Scaled(int value, double ratio);
QSize Scaled(const QSize& size, double ratio);
int ScaledLimit(int limit, double ratio);

// The forms are drawn for a base font whose text is 13 pixels high; where the
// same font comes out taller or shorter here, the whole form grows or shrinks
// with it so that the texts keep fitting their places. This is the factor.
double DesignScale(const QFont& baseFont);

// A form laid out in Designer, drawn from its design at any factor. Made right
// after setupUi, it gives each widget the pixel size of its "fontPixelSize"
// property (Designer keeps font sizes in points), records every designed
// position, size, size limit, icon size and font size, and draws the form from
// that record: a form drawn in pixels at DesignScale, as the screen asks, and
// every later factor times that, never from a scaled form, so no rounding piles
// up and 100 % is exactly the design's form again.
class TScaledForm
{
public:
    explicit TScaledForm(QWidget* form);

    // Draws the form at factor times the design's scale (1.0 the design).
    // Icons and fonts given in points follow the factor alone: the screen
    // already sizes them.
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
        QFont Font; // the widget's own, or none: the font it inherits scales
        bool OwnFont = false;
        bool Placed = false; // placed by hand, not by a layout
    };

    void Collect(QWidget* parent);
    void Apply();

    QWidget* Form;
    double Ratio = 1.0;
    double UserFactor = 1.0;
    // Innermost first, the form last: a font that only inherits its size takes
    // the scaled size before its parent's font changes under it.
    std::vector<TPart> Parts;
};

// The largest of the sizes, in per cent, up to the wanted one, at which a
// window of `atHundred` pixels at 100 % fits `available`; never below the
// smallest size.
int LargestFittingPercent(QSize atHundred, QSize available, int wanted, const std::vector<int>& percents);
