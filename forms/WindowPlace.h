#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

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
    void Remember();

    QWidget& Window;
    const QWidget& Game;
    QString Name;
    std::function<QRect()> Keep;
    bool Placed = false;
};
