#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// What the window manager's frame adds round a top-level window, as the
// manager itself announces it once the window is framed. Nothing before
// that, without a window manager, or off X11: Qt's own frame geometry may
// have been read while the frame was still being built, and keeps that.
std::optional<QMargins> FrameExtents(const QWidget& window);
