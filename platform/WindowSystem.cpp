#include "WindowSystem.h"

#include "WindowMessage.h"

#include <QCoreApplication>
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
    TMessage message(msg);
    QCoreApplication::sendEvent(window, &message);
}

} // namespace winsys
