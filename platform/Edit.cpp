#include "Edit.h"

#include <QEvent>

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    FitHeight();
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitHeight();
}

void TEdit::FitHeight()
{
    resize(width(), fontMetrics().height() + 8);
}
