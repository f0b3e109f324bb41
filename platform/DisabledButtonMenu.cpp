#include "DisabledButtonMenu.h"

#include <QContextMenuEvent>
#include <QWidget>

bool TDisabledButtonMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || static_cast<QWidget*>(watched)->isEnabled())
        return false;
    Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}
