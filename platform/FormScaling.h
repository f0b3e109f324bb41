#pragma once

class QFont;
class QWidget;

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

// Both steps for a form laid out in Designer, right after setupUi: its designed
// pixel font sizes, then the scale of its base font here.
void ApplyDesignScale(QWidget* form);
