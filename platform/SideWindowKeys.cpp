#include "SideWindowKeys.h"

#include <QKeyEvent>
#include <QWidget>

bool TakeSideWindowKey(QWidget& window, QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        window.close();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        event.accept();
        return true;
    }
    return false;
}
