#pragma once

#include "WindowSystem.h"

#include <QEvent>

// A window message as the toolkit carries it: the event type is the message
// number, so WM_USER arrives as event type 1024.
class TMessage : public QEvent
{
public:
    TMessage(unsigned msg, winsys::WPARAM wParam, winsys::LPARAM lParam)
        : QEvent(static_cast<QEvent::Type>(msg)), Msg(msg), WParam(wParam), LParam(lParam)
    {
    }

    const unsigned Msg;
    const winsys::WPARAM WParam;
    const winsys::LPARAM LParam;
    winsys::LRESULT Result = 0;
};
