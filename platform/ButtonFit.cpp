#include "ButtonFit.h"

#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// The width the text wants with the style's margins; a side panel makes its
// buttons bold while it holds the die, so the bold face counts too.
int NeededWidth(const QPushButton* button)
{
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    QFont bold = button->font();
    bold.setBold(true);
    const int advance = std::max(button->fontMetrics().horizontalAdvance(text), QFontMetrics(bold).horizontalAdvance(text));
    return advance + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
}

void Widen(QPushButton* button, int needed)
{
    const QWidget* parent = button->parentWidget();
    const QRect place = button->geometry();
    // The room between the neighbours on the same line, inside the parent.
    int left = 0;
    int right = parent->width();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == button || sibling->isWindow() || sibling->isHidden())
            continue;
        const QRect other = sibling->geometry();
        if (other.bottom() < place.top() || other.top() > place.bottom())
            continue;
        if (other.right() < place.left())
            left = std::max(left, other.right() + 2);
        else if (other.left() > place.right())
            right = std::min(right, other.left() - 1);
    }
    const int width = std::min(needed, right - left);
    if (width <= place.width())
        return;
    const int x = std::clamp(place.center().x() - width / 2, left, right - width);
    button->setGeometry(x, place.y(), width, place.height());
}

} // namespace

void FitButtonsToTheirTexts(QWidget* form)
{
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        // Buttons in a layout are sized by it already.
        if (button->parentWidget()->layout() || button->text().isEmpty())
            continue;
        if (const int needed = NeededWidth(button); needed > button->width())
            Widen(button, needed);
    }
}
