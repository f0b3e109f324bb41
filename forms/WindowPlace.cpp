#include "WindowPlace.h"

#include "FrameExtents.h"
#include "Preferences.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

TWindowPlace::TWindowPlace(QWidget& window, const QWidget& game, const QString& name, std::function<QRect()> keep)
    : QObject(&window), Window(window), Game(game), Name(name), Keep(std::move(keep))
{
    Window.installEventFilter(this);
    Settling.setInterval(50);
    connect(&Settling, &QTimer::timeout, this, &TWindowPlace::Settle);
    // Closing the game ends the program without hiding this window first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (Window.isVisible())
            Remember();
    });
}

bool TWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Window) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && !Placed)
            Place();
        else if (type == QEvent::Hide && Placed && !event->spontaneous())
            Remember();
    }
    return QObject::eventFilter(watched, event);
}

// The frame round a window: as the window manager announces it, else as Qt
// found it.
QMargins TWindowPlace::FrameOf(const QWidget& window)
{
    if (const std::optional<QMargins> extents = FrameExtents(window))
        return *extents;
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (!frame.contains(inside))
        return {};
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

void TWindowPlace::Place()
{
    Placed = true;
    // The window's own frame is known only once it shows; the game's, drawn
    // by the same window manager, stands in for it.
    const QMargins frame = FrameOf(Game);
    const QRect game = Game.geometry().marginsAdded(frame);
    const QRect remembered = TPreferences().WindowFrame(Name);
    QRect placed;
    if (!remembered.isNull()) {
        // On the screen it was left on if that is still there, else the game's.
        const QScreen* screen = QGuiApplication::screenAt(remembered.center());
        if (!screen)
            screen = Game.screen();
        placed = OntoScreen(remembered, screen->availableGeometry());
    } else {
        const QSize least = Window.minimumSizeHint().expandedTo(Window.minimumSize()).grownBy(frame);
        placed = PlaceBeside({game, Keep(), Window.size().grownBy(frame), least, Game.screen()->availableGeometry()});
    }
    // The window's own rectangle, inside the frame: the window manager keeps
    // that exactly where it is asked for.
    Window.setGeometry(placed.marginsRemoved(frame));
    Wanted = placed;
    Waited = 0;
    Settling.start();
}

// Once the window manager has framed the window, its own frame may differ
// from the game's (a resizable window has grips, the game has none): the
// window is put right once, so its frame is where it was meant to be.
void TWindowPlace::Settle()
{
    const std::optional<QMargins> extents = FrameExtents(Window);
    const QWindow* handle = Window.windowHandle();
    if (!extents || !handle || !handle->isExposed()) {
        // Not framed yet; without a window manager it never is.
        if (++Waited >= SettleTries) {
            Settling.stop();
            Wanted = {};
        }
        return;
    }
    Settling.stop();
    Margins = *extents;
    const QRect wanted = std::exchange(Wanted, QRect());
    if (Window.geometry().marginsAdded(*extents) != wanted)
        Window.setGeometry(wanted.marginsRemoved(*extents));
}

void TWindowPlace::Remember()
{
    // A window manager that has let go of a hidden window says its frame is
    // none: the one it said when framing it stands.
    const QMargins frame = Margins ? *Margins : FrameOf(Window);
    TPreferences().SetWindowFrame(Name, Window.geometry().marginsAdded(frame));
}
