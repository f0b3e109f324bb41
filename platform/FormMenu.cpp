#include "FormMenu.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

// Disabled buttons take right-clicks for themselves and drop them; over a
// disabled side panel the form's menu must still open.
class TDisabledButtonMenu : public QObject
{
public:
    TDisabledButtonMenu(QWidget& form, QMenu& menu)
        : QObject(&form), Menu(menu)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || static_cast<QWidget*>(watched)->isEnabled())
            return false;
        Menu.popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    QMenu& Menu;
};

} // namespace

void UseFormMenu(QWidget& form, QWidget& client, QMenu& menu)
{
    for (QWidget* child : client.findChildren<QWidget*>())
        child->setContextMenuPolicy(Qt::NoContextMenu);
    client.setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(&form, &QWidget::customContextMenuRequested, &menu,
                     [&form, &menu](const QPoint& pos) { menu.popup(form.mapToGlobal(pos)); });
    auto* disabledButtons = new TDisabledButtonMenu(form, menu);
    for (QAbstractButton* button : client.findChildren<QAbstractButton*>())
        button->installEventFilter(disabledButtons);
}
