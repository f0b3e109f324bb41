#pragma once

// A small window-system vocabulary for code that must not know the toolkit:
// windows are found by class name and title and talk through numbered messages.

#include <cstdint>

class QWidget;

namespace winsys {

using HWND = QWidget*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_USER = 0x0400;

// Searches this process's top-level windows, hidden ones included, afresh on
// every call; both names compare without regard to letter case. Null if none.
HWND FindWindowA(const char* className, const char* windowName);

// Delivers the message and returns once the window has handled it.
// A null window makes this a no-op that returns 0.
LRESULT SendMessageA(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam);

} // namespace winsys
