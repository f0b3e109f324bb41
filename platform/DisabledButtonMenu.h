#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

// Disabled buttons take right-clicks for themselves and drop them; over a
// disabled side panel the form's menu must still open.
class TDisabledButtonMenu : public QObject
{
public:
    TDisabledButtonMenu(QObject* parent, std::function<void(const QPoint&)> popup)
        : QObject(parent), Popup(std::move(popup))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QPoint&)> Popup;
};
