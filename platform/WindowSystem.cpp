#include "WindowSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace winsys {

void SendMessageA(HWND window, unsigned msg)
{
    if (!window)
        return;
    if (msg == WM_CLOSE) {
        window->close();
        return;
    }
    QEvent message(static_cast<QEvent::Type>(msg));
    QCoreApplication::sendEvent(window, &message);
}

} // namespace winsys
