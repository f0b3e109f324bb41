#include "FormScaling.h"

#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QRect>
#include <QWidget>

namespace {

constexpr double DesignTextHeight = 13.0;
constexpr char PixelSizeProperty[] = "fontPixelSize";

void ScaleLimits(QWidget* widget, double ratio)
{
    const QSize minimum = Scaled(widget->minimumSize(), ratio);
    const QSize maximum(ScaledLimit(widget->maximumWidth(), ratio),
                        ScaledLimit(widget->maximumHeight(), ratio));
    // Qt keeps minimum <= maximum by moving the other limit, so the one that
    // moves away from it goes first.
    if (ratio > 1.0) {
        widget->setMaximumSize(maximum);
        widget->setMinimumSize(minimum);
    } else {
        widget->setMinimumSize(minimum);
        widget->setMaximumSize(maximum);
    }
}

void ScaleFont(QWidget* widget, double ratio)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    // Point sizes already follow the screen.
    if (font.pixelSize() <= 0)
        return;
    font.setPixelSize(qMax(1, Scaled(font.pixelSize(), ratio)));
    widget->setFont(font);
}

void ApplyFontPixelSize(QWidget* widget)
{
    bool ok = false;
    const int pixels = widget->property(PixelSizeProperty).toInt(&ok);
    if (!ok || pixels <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Innermost first: a widget whose font only inherits its size then takes the
// scaled size before its parent's font changes under it.
void ScaleChildren(QWidget* parent, double ratio)
{
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Windows of their own are forms of their own, scaled by themselves.
        if (!child || child->isWindow())
            continue;
        ScaleChildren(child, ratio);
        ScaleFont(child, ratio);
        ScaleLimits(child, ratio);
        // A layout places its own widgets; a tool bar's layout, for one, leaves
        // the buttons placed by hand alone.
        if (parent->layout() && parent->layout()->indexOf(child) >= 0)
            continue;
        const QRect r = child->geometry();
        child->setGeometry(Scaled(r.x(), ratio), Scaled(r.y(), ratio),
                           Scaled(r.width(), ratio), Scaled(r.height(), ratio));
    }
}

} // namespace

int Scaled(int value, double ratio)
{
    return qRound(value * ratio);
}

QSize Scaled(const QSize& size, double ratio)
{
    return {Scaled(size.width(), ratio), Scaled(size.height(), ratio)};
}

int ScaledLimit(int limit, double ratio)
{
    return limit == QWIDGETSIZE_MAX ? limit : Scaled(limit, ratio);
}

void ApplyFontPixelSizes(QWidget* form)
{
    ApplyFontPixelSize(form);
    for (QWidget* child : form->findChildren<QWidget*>()) {
        // Windows of their own are forms of their own.
        if (child->window() == form->window())
            ApplyFontPixelSize(child);
    }
}

double DesignScale(const QFont& baseFont)
{
    return QFontMetrics(baseFont).height() / DesignTextHeight;
}

void ScaleForm(QWidget* form, double ratio)
{
    if (ratio == 1.0)
        return;
    ScaleChildren(form, ratio);
    ScaleFont(form, ratio);
    ScaleLimits(form, ratio);
    form->resize(Scaled(form->size(), ratio));
}
