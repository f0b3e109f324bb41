#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

// Places one of the game's windows when it first shows: where the person
// left it in an earlier run, brought back onto the screen, or else beside the
// game. Where it is left, and how big, is remembered each time it hides and
// when the program ends. Belongs to the window.
class TWindowPlace : public QObject
{
    Q_OBJECT
public:
    // `name` keys the window in the preferences; `keep` tells, in screen
    // coordinates, what of the game must stay in sight.
    TWindowPlace(QWidget& window, const QWidget& game, const QString& name, std::function<QRect()> keep);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    static QMargins FrameOf(const QWidget& window);
    void Settle();
    void Remember();

    QWidget& Window;
    const QWidget& Game;
    QString Name;
    std::function<QRect()> Keep;
    bool Placed = false;
    // The frame asked for, until the window manager has framed the window;
    // that is looked for two seconds at most.
    static constexpr int SettleTries = 40;
    QRect Wanted;
    QTimer Settling;
    int Waited = 0;
    // The frame as the window manager last told it.
    std::optional<QMargins> Margins;
};
