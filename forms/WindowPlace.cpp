#include "WindowPlace.h"

#include "Preferences.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TWindowPlace::TWindowPlace(QWidget& window, const QWidget& game, const QString& name, std::function<QRect()> keep)
    : QObject(&window), Window(window), Game(game), Name(name), Keep(std::move(keep))
{
    Window.installEventFilter(this);
    // Closing the game ends the program without hiding this window first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (Window.isVisible())
            Remember();
    });
}

bool TWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Window) {
        if (event->type() == QEvent::Show && !Placed)
            Place();
        else if (event->type() == QEvent::Hide && Placed && !event->spontaneous())
            Remember();
    }
    return QObject::eventFilter(watched, event);
}

void TWindowPlace::Place()
{
    Placed = true;
    // The window's own frame is known only once it shows; the game's, drawn
    // by the same window manager, stands in for it.
    const QRect game = Game.frameGeometry();
    const QMargins frame(Game.geometry().left() - game.left(), Game.geometry().top() - game.top(),
                         game.right() - Game.geometry().right(), game.bottom() - Game.geometry().bottom());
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
}

void TWindowPlace::Remember()
{
    TPreferences().SetWindowFrame(Name, Window.frameGeometry());
}
