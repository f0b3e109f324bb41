#pragma once

// The two window messages the game sends to its own window: the refresh,
// WM_USER, and the close. Each is delivered at once, as a toolkit event whose
// type is the message number.

class QWidget;

namespace winsys {

using HWND = QWidget*;

constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_USER = 0x0400;

// Returns once the window has handled the message; a null window makes this a no-op.
void SendMessageA(HWND window, unsigned msg);

} // namespace winsys
