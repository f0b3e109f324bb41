#include "ComputerLabel.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>

TComputerLabel::TComputerLabel(QToolBar* toolBar, QAction* computerItem, QMenu* strengthMenu)
    : QLabel(toolBar), ComputerItem(computerItem), StrengthMenu(strengthMenu)
{
    setObjectName(QStringLiteral("ComputerLabel"));
    // Its name is what it shows, as for every label; this says what that is.
    setAccessibleDescription(tr("Компьютер"));
    setCursor(Qt::PointingHandCursor);
    setContentsMargins(4, 0, 4, 0);
    auto* space = new QWidget(toolBar);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Space = toolBar->addWidget(space);
    Item = toolBar->addWidget(this);
    connect(ComputerItem, &QAction::toggled, this, &TComputerLabel::Follow);
    for (QAction* strength : StrengthMenu->actions())
        connect(strength, &QAction::toggled, this, &TComputerLabel::Follow);
    Follow();
}

void TComputerLabel::Follow()
{
    QString strength;
    for (const QAction* item : StrengthMenu->actions()) {
        if (item->isChecked())
            strength = item->iconText(); // without the menu's accelerator mark
    }
    setText(tr("Компьютер: %1").arg(strength));
    const bool on = ComputerItem->isChecked();
    Space->setVisible(on);
    Item->setVisible(on);
}

void TComputerLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    StrengthMenu->popup(mapToGlobal(rect().bottomLeft()));
}
