#pragma once

#include <QSize>

class QFont;
class QWidget;

// A designed length, size or size limit at the given ratio; a limit left
// open stays open.
int Scaled(int value, double ratio);
QSize Scaled(const QSize& size, double ratio);
int ScaledLimit(int limit, double ratio);

// Designer keeps font sizes in points, but the forms are drawn in pixels: a
// widget's pixel size is its "fontPixelSize" property in the .ui. Gives each
// such widget of the form, the form included, that pixel size. Call it right
// after setupUi.
void ApplyFontPixelSizes(QWidget* form);

// The forms are drawn for a base font whose text is 13 pixels high; where the
// same font comes out taller or shorter here, the whole form grows or shrinks
// with it so that the texts keep fitting their places. This is the factor.
double DesignScale(const QFont& baseFont);

// Multiplies the form's size, its descendants' geometry and size limits, and
// every font given a pixel size by ratio. For absolutely placed forms, once,
// after their fonts have their pixel sizes.
void ScaleForm(QWidget* form, double ratio);
