#include "MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

namespace {

class TEscapeThroughMenuBar : public QObject
{
public:
    explicit TEscapeThroughMenuBar(QMenuBar& bar) : QObject(&bar), Bar(bar)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != &Bar && !Bar.isAncestorOf(now) && now->window() == Bar.window())
                Before = now;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &Bar || event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // An open menu closes on Esc as always.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || QApplication::activePopupWidget())
            return false;
        // The bar lets go of the keyboard when it loses the focus. Nothing is
        // sent to it: a press sent to a widget is offered to the shortcuts
        // again, and Esc would act twice.
        GiveBackTheKeyboard();
        // The override left unclaimed lets the window's command take the press, once.
        event->ignore();
        return true;
    }

private:
    // To where the keyboard was before the bar took it; failing that (the bar
    // took it from a menu), to the window's first control that takes it.
    void GiveBackTheKeyboard()
    {
        QWidget* target = Before;
        if (!target || !target->isVisible() || !target->isEnabled() || target->window() != Bar.window()) {
            target = nullptr;
            for (QWidget* w = Bar.window()->nextInFocusChain(); w && w != Bar.window(); w = w->nextInFocusChain()) {
                if (w != &Bar && !Bar.isAncestorOf(w) && w->isVisible() && w->isEnabled()
                    && (w->focusPolicy() & Qt::TabFocus)) {
                    target = w;
                    break;
                }
            }
        }
        if (target)
            target->setFocus(Qt::MenuBarFocusReason);
        if (Bar.hasFocus())
            Bar.clearFocus();
    }

    QMenuBar& Bar;
    QPointer<QWidget> Before;
};

} // namespace

void PassEscapeThroughMenuBar(QMenuBar& bar)
{
    bar.installEventFilter(new TEscapeThroughMenuBar(bar));
}
