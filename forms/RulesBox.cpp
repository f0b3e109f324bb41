#include "RulesBox.h"

#include "ScaledForm.h"

#include <QTextDocument>

#include <cmath>

TRulesBox::TRulesBox(QWidget* owner, double factor)
    : QDialog(owner)
{
    setupUi(this);
    // Made for one showing: never drawn at another factor.
    TScaledForm(this).SetFactor(factor);
    // A read-only text a screen reader reads line by line; the window's name
    // says what it is.
    Rules->setAccessibleName(windowTitle());
    // It looks like the text of the window itself: its background and colour,
    // no margin, and tall enough for every line, so no scroll bar shows.
    QPalette palette = Rules->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    palette.setBrush(QPalette::Text, palette.brush(QPalette::WindowText));
    Rules->setPalette(palette);
    // Lines wrap at the box's width, not at whatever the view has before the
    // window is laid out.
    Rules->setLineWrapMode(QTextEdit::FixedPixelWidth);
    Rules->setLineWrapColumnOrWidth(Rules->maximumWidth());
    QTextDocument* text = Rules->document();
    text->setDocumentMargin(0);
    Rules->setFixedHeight(static_cast<int>(std::ceil(text->size().height())));
}
