#pragma once

class QWidget;

// A translated text can be wider than the place the design gives its button.
// Such a button of an absolutely placed form grows about its centre, as far
// as its parent and the controls beside it leave room, until its text keeps
// the style's margin from each edge, bold or not. A text that already fits
// leaves the design as it is. Call it once the form has its scaled fonts.
void FitButtonsToTheirTexts(QWidget* form);
