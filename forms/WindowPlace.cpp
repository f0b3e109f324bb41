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

#include <algorithm>
#include <utility>

TWindowPlace::TWindowPlace(QWidget& window, QWidget& game, const QString& name, std::function<QRect()> keep,
                           std::function<std::vector<const QWidget*>()> others)
    : QObject(&window), Window(window), Game(game), Name(name), Keep(std::move(keep)), Others(std::move(others))
{
    Window.installEventFilter(this);
    Game.installEventFilter(this);
    Settling.setInterval(50);
    connect(&Settling, &QTimer::timeout, this, &TWindowPlace::Settle);
    Refitting.setSingleShot(true);
    Refitting.setInterval(0);
    connect(&Refitting, &QTimer::timeout, this, &TWindowPlace::Refit);
    // Closing the game ends the program without hiding this window first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (Window.isVisible())
            Remember();
    });
}

bool TWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &Window) {
        // The person moves and resizes a window through the window manager;
        // the program's own changes do not come from outside, though the
        // window system may tell of them again, late.
        if (type == QEvent::Show && !event->spontaneous()) {
            Place();
        } else if (type == QEvent::Hide && !event->spontaneous()) {
            Remember();
        } else if (type == QEvent::Move || type == QEvent::Resize) {
            if (!event->spontaneous()) {
                Told(Window.geometry());
                if (!Placing && !Settling.isActive())
                    Refitting.start();
            } else if (Window.isVisible() && !Settling.isActive() && !OursAgain(Window.geometry())) {
                Moved = Chosen = true;
                Meant = Window.geometry();
            }
        } else if (type == QEvent::LayoutRequest) {
            Refitting.start();
        }
    } else if (watched == &Game && type == QEvent::Resize && Window.isVisible()) {
        // A new scale, say: the game grown about its centre.
        GameChanged = true;
        Refitting.start();
    }
    return QObject::eventFilter(watched, event);
}

// The frame round a window: as the window manager announces it, else as Qt
// found it.
QMargins TWindowPlace::MarginsOf(const QWidget& window)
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

QRect TWindowPlace::FrameOf(const QWidget& window)
{
    return window.geometry().marginsAdded(MarginsOf(window));
}

std::vector<QRect> TWindowPlace::OthersInPlace() const
{
    std::vector<QRect> frames;
    for (const QWidget* other : Others()) {
        const auto* place = other->findChild<TWindowPlace*>(QString(), Qt::FindDirectChildrenOnly);
        if (other->isVisible() && !(place && place->GameChanged))
            frames.push_back(FrameOf(*other));
    }
    return frames;
}

// The window's own frame is known only once it has shown; until then the
// game's, drawn by the same window manager, stands in for it. A window
// manager that has let go of a hidden window says its frame is none: the one
// it said when framing it stands.
QMargins TWindowPlace::Margins() const
{
    return Extents ? *Extents : MarginsOf(Game);
}

// The screen a frame is on if it is on one still, else the game's.
const QScreen* TWindowPlace::ScreenFor(const QRect& frame) const
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return screen ? screen : Game.screen();
}

TPlacementAsked TWindowPlace::Asked(const QMargins& margins, const QScreen* screen) const
{
    const QSize least = Window.minimumSizeHint().expandedTo(Window.minimumSize()).grownBy(margins);
    // Rows scroll well, columns cut off do not: the window keeps the width it
    // asks for wherever it can, and gives up height first.
    const QSize wanted(Window.sizeHint().grownBy(margins).width(), least.height());
    return {FrameOf(Game), Keep(), Natural.grownBy(margins), least, screen->availableGeometry(), wanted,
            OthersInPlace()};
}

void TWindowPlace::Place()
{
    if (!Natural.isValid())
        Natural = Window.size();
    GameChanged = false;
    const QMargins margins = Margins();
    QRect chosen;
    if (Moved)
        chosen = Window.geometry().marginsAdded(margins);
    else
        chosen = TPreferences().WindowFrame(Name);
    Chosen = !chosen.isNull();
    const QRect placed = Chosen ? PlaceChosen(chosen, Asked(margins, ScreenFor(chosen)))
                                : PlaceBeside(Asked(margins, Game.screen()));
    PlaceAt(placed, margins);
    Framing = placed;
    Waited = 0;
    Settling.start();
}

// The window's own rectangle, inside the frame: the window manager keeps
// that exactly where it is asked for.
void TWindowPlace::PlaceAt(const QRect& frame, const QMargins& margins)
{
    Meant = frame.marginsRemoved(margins);
    Placing = true;
    Window.setGeometry(Meant);
    Placing = false;
    Told(Meant);
    PlacedHint = Window.sizeHint();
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
            Refitting.start();
        }
        return;
    }
    Settling.stop();
    Extents = *extents;
    if (Window.geometry().marginsAdded(*extents) != Framing)
        PlaceAt(Framing, *extents);
    // It may have grown while it was being framed.
    Refitting.start();
}

// A window that has grown (its content asked for more room, or the program
// made it bigger) or whose game has changed is placed again: the person's
// place is kept as far as the screen and the game allow, any other is beside
// the game afresh.
void TWindowPlace::Refit()
{
    if (!Window.isVisible()) {
        GameChanged = false; // placed afresh when it shows
        return;
    }
    if (Settling.isActive())
        return; // looked at again once framed
    const bool gameChanged = std::exchange(GameChanged, false);
    const QRect now = Window.geometry();
    const bool grew = now.width() > Meant.width() || now.height() > Meant.height();
    const QSize hint = Window.sizeHint();
    const bool asksMore = hint.width() > PlacedHint.width() && hint.width() > now.width();
    if (!grew && !asksMore && !gameChanged)
        return;
    if (grew)
        Natural = Natural.expandedTo(now.size());
    const QMargins margins = Margins();
    const QRect frame = now.marginsAdded(margins);
    PlaceAt(Chosen ? PlaceChosen(frame, Asked(margins, ScreenFor(frame))) : PlaceBeside(Asked(margins, Game.screen())),
            margins);
}

void TWindowPlace::Told(const QRect& geometry)
{
    if (Ours.contains(geometry))
        return;
    Ours.append(geometry);
    if (Ours.size() > OursKept)
        Ours.removeFirst();
}

// The window manager may carry out a move and a resize one after the other,
// and tell of each: a place and a size that were both ours are no move of the
// person's.
bool TWindowPlace::OursAgain(const QRect& geometry) const
{
    const auto place = [&](const QRect& ours) { return ours.topLeft() == geometry.topLeft(); };
    const auto size = [&](const QRect& ours) { return ours.size() == geometry.size(); };
    return std::any_of(Ours.begin(), Ours.end(), place) && std::any_of(Ours.begin(), Ours.end(), size);
}

void TWindowPlace::Remember()
{
    if (Moved)
        TPreferences().SetWindowFrame(Name, Window.geometry().marginsAdded(Margins()));
}
