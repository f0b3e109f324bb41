#pragma once

#include <QPalette>

class QLabel;
class QString;
class QWidget;

// A disabled side panel still refuses input but must not look greyed: the
// bold face of the active panel is meant to be the only difference.
void DrawDisabledAsEnabled(QWidget* panel);
// Labels size themselves to their text, as the layout's labels are meant to.
void FitLabels(QWidget* parent);
// A bold face, or a plain one, and the widget's labels refitted to it.
void SetBold(QWidget* widget, bool bold);
// The style keeps its pictures of a control by its palette's key, and a widget
// given a palette with any colour left to inherit gets a copy with a key never
// seen before: new pictures at every change. A palette that sets every colour
// is taken as it is, key and all, and also hides the panel's colours.
QPalette EveryColourSet(QPalette palette);
// A label takes its text's width and its own font's line height: the taller
// line of a fallback font for Chinese or Japanese is mostly empty room, and
// would push the lower row out of the scoreboard.
void SetCaption(QLabel* label, const QString& text);
