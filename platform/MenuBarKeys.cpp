#include "MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

class TEscapeThroughMenuBar : public QObject
{
public:
    explicit TEscapeThroughMenuBar(QMenuBar& bar) : QObject(&bar), Bar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &Bar || event->type() != QEvent::ShortcutOverride || Leaving)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // An open menu closes on Esc as always.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || QApplication::activePopupWidget())
            return false;
        // The bar's own way out gives the keyboard back to where it was (the
        // press is offered to the shortcuts first, and so comes back here)...
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        Leaving = true;
        QCoreApplication::sendEvent(&Bar, &leave);
        Leaving = false;
        // ...and the override left unclaimed lets the shortcut run.
        event->ignore();
        return true;
    }

private:
    QMenuBar& Bar;
    bool Leaving = false;
};

} // namespace

void PassEscapeThroughMenuBar(QMenuBar& bar)
{
    bar.installEventFilter(new TEscapeThroughMenuBar(bar));
}
