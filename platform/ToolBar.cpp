#include "ToolBar.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

TToolBar::TToolBar(QWidget* parent)
    : QToolBar(parent)
{
    Pack();
}

// The tool bar takes its margins and spacing from the style whenever that
// changes, so they are taken back each time.
void TToolBar::changeEvent(QEvent* event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        Pack();
}

void TToolBar::Pack()
{
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
}

void TToolBar::paintEvent(QPaintEvent* event)
{
    QToolBar::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
