#pragma once

#include "WindowSystem.h"

#include <QEvent>

// A window message as the toolkit carries it: WM_USER arrives as event type 1024.
class TMessage : public QEvent
{
public:
    explicit TMessage(unsigned msg) : QEvent(static_cast<QEvent::Type>(msg)) {}
};
