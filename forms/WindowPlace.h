#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QScreen;
class QWidget;
struct TPlacementAsked;

// Places one of the game's windows each time it opens: where the person left
// it, in this run or an earlier one, brought back onto the screen and off
// what of the game must stay in sight; or else beside the game, clear of the
// game's other windows. A window that grows, or the game beside it, is placed
// again so that it stays wholly on the screen. Where it is left, and how big,
// is remembered only once the person has moved or resized it: when it hides
// and when the program ends. Belongs to the window.
class TWindowPlace : public QObject
{
    Q_OBJECT
public:
    // `name` keys the window in the preferences; `keep` tells, in screen
    // coordinates, what of the game must stay in sight; `others`, the game's
    // other windows.
    TWindowPlace(QWidget& window, QWidget& game, const QString& name, std::function<QRect()> keep,
                 std::function<std::vector<const QWidget*>()> others);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QMargins MarginsOf(const QWidget& window);
    static QRect FrameOf(const QWidget& window);
    // The frames of the other windows that are open and stay where they are.
    std::vector<QRect> OthersInPlace() const;
    QMargins Margins() const;
    const QScreen* ScreenFor(const QRect& frame) const;
    TPlacementAsked Asked(const QMargins& margins, const QScreen* screen) const;
    void Place();
    void PlaceAt(const QRect& frame, const QMargins& margins);
    void Settle();
    void Refit();
    void Told(const QRect& geometry);
    bool OursAgain(const QRect& geometry) const;
    void Remember();

    QWidget& Window;
    QWidget& Game;
    QString Name;
    std::function<QRect()> Keep;
    std::function<std::vector<const QWidget*>()> Others;
    // Its size before any shrinking to fit beside the game: as it was made,
    // grown with it.
    QSize Natural;
    // The place is the person's: moved or resized by them in this run
    // (Moved), or read from the settings.
    bool Chosen = false;
    bool Moved = false;
    // Its own rectangle, inside the frame, as last meant for it, and the
    // size it asked for then.
    QRect Meant;
    QSize PlacedHint;
    // The last rectangles the program gave it (it may be made bigger than
    // meant, as big as its least): the window system's late word of one of
    // them is no move of the person's.
    static constexpr qsizetype OursKept = 8;
    QList<QRect> Ours;
    // While it is being placed: what that changes is no growth to answer.
    bool Placing = false;
    // The frame asked for, until the window manager has framed the window;
    // that is looked for two seconds at most.
    static constexpr int SettleTries = 40;
    QRect Framing;
    QTimer Settling;
    int Waited = 0;
    // A look, once the events in hand are done, at whether it must be placed
    // again; when the game has changed it will be, and the windows placed
    // before it meanwhile leave it out of their reckoning.
    QTimer Refitting;
    bool GameChanged = false;
    // The frame as the window manager last told it.
    std::optional<QMargins> Extents;
};
