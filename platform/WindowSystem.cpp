#include "WindowSystem.h"

#include "WindowMessage.h"

#include <QApplication>
#include <QWidget>

namespace winsys {

HWND FindWindowA(const char* className, const char* windowName)
{
    if (!QApplication::instance())
        return nullptr;
    const QString wantedClass = QString::fromUtf8(className);
    const QString wantedTitle = QString::fromUtf8(windowName);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (wantedClass.compare(QLatin1String(w->metaObject()->className()), Qt::CaseInsensitive) == 0
            && wantedTitle.compare(w->windowTitle(), Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

LRESULT SendMessageA(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
    if (msg == WM_CLOSE) {
        window->close();
        return 0;
    }
    TMessage message(msg, wParam, lParam);
    QCoreApplication::sendEvent(window, &message);
    return message.Result;
}

} // namespace winsys
