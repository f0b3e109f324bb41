#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

std::optional<QMargins> FrameExtents(const QWidget& window)
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (extents == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window.winId(), extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &left,
                           &data)
        != Success)
        return std::nullopt;
    std::optional<QMargins> margins;
    if (data && type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* sides = reinterpret_cast<const long*>(data); // Xlib hands 32-bit items back as longs
        // left, right, top, bottom; a frame wider than this is no frame.
        constexpr long Widest = 500;
        if (std::all_of(sides, sides + 4, [](long side) { return side >= 0 && side <= Widest; }))
            margins = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }
    if (data)
        XFree(data);
    return margins;
}
