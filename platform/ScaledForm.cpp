#include "ScaledForm.h"

#include "FormScaling.h"

#include <QAbstractButton>
#include <QLayout>

#include <algorithm>

namespace {

int DesignedPixelSize(QWidget* widget)
{
    return widget->testAttribute(Qt::WA_SetFont) ? std::max(0, widget->font().pixelSize()) : 0;
}

void SetLimits(QWidget* widget, const QSize& minimum, const QSize& maximum, double ratio)
{
    // Both limits are set at once from the design, so neither can push the other.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->setMinimumSize(Scaled(minimum, ratio));
    widget->setMaximumSize(ScaledLimit(maximum.width(), ratio), ScaledLimit(maximum.height(), ratio));
}

void SetPixelSize(QWidget* widget, int designed, double ratio, bool design)
{
    if (designed <= 0)
        return;
    QFont font = widget->font();
    // Text grows faster than its place when its size is rounded up, and the
    // design's texts fill their places to the pixel: a chosen scale rounds
    // fonts down. The design's own scale keeps its rounding.
    const int pixels = design ? Scaled(designed, ratio) : static_cast<int>(designed * ratio + 1e-9);
    font.setPixelSize(std::max(1, pixels));
    if (font != widget->font())
        widget->setFont(font);
}

void CollectParts(QWidget* parent, auto& parts)
{
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Windows of their own are forms of their own.
        if (!child || child->isWindow())
            continue;
        CollectParts(child, parts);
        auto* button = qobject_cast<QAbstractButton*>(child);
        const bool placed = !(parent->layout() && parent->layout()->indexOf(child) >= 0);
        parts.push_back({child, child->geometry(), child->minimumSize(), child->maximumSize(),
                         button ? button->iconSize() : QSize(), DesignedPixelSize(child), placed});
    }
}

} // namespace

TScaledForm::TScaledForm(QWidget* form)
    : Form(form)
{
    ApplyFontPixelSizes(form);
    Ratio = DesignScale(form->font());
    // Innermost first, as the form's own scaling goes.
    CollectParts(form, Parts);
    FormSize = form->size();
    FormMinimum = form->minimumSize();
    FormMaximum = form->maximumSize();
    FormPixelSize = DesignedPixelSize(form);
    ScaleForm(form, Ratio);
}

void TScaledForm::SetFactor(double factor)
{
    if (factor == UserFactor)
        return;
    UserFactor = factor;
    Apply(Ratio * factor, factor);
}

void TScaledForm::Apply(double ratio, double factor)
{
    for (const TPart& part : Parts) {
        QWidget* widget = part.Widget;
        if (!widget)
            continue;
        SetPixelSize(widget, part.PixelSize, ratio, factor == 1.0);
        SetLimits(widget, part.Minimum, part.Maximum, ratio);
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && part.IconSize.isValid())
            button->setIconSize(Scaled(part.IconSize, factor));
        if (part.Placed) {
            const QRect& r = part.Geometry;
            widget->setGeometry(Scaled(r.x(), ratio), Scaled(r.y(), ratio), Scaled(r.width(), ratio),
                                Scaled(r.height(), ratio));
        }
    }
    SetPixelSize(Form, FormPixelSize, ratio, factor == 1.0);
    SetLimits(Form, FormMinimum, FormMaximum, ratio);
    Form->resize(Scaled(FormSize, ratio));
}

int LargestFittingPercent(QSize atHundred, QSize available, int wanted, const std::vector<int>& percents)
{
    int best = percents.empty() ? 100 : *std::min_element(percents.begin(), percents.end());
    for (int percent : percents) {
        const double f = percent / 100.0;
        if (percent <= wanted && percent > best && Scaled(atHundred.width(), f) <= available.width()
            && Scaled(atHundred.height(), f) <= available.height())
            best = percent;
    }
    return best;
}
