#include "ScaledForm.h"

#include <QFontMetrics>
#include <QLayout>

#include <algorithm>

namespace {

constexpr double DesignTextHeight = 13.0;
constexpr char PixelSizeProperty[] = "fontPixelSize";
// A button's, and a tool bar's, which its buttons draw their icons at.
constexpr char IconSizeProperty[] = "iconSize";

void ApplyFontPixelSizes(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        bool ok = false;
        const int pixels = widget->property(PixelSizeProperty).toInt(&ok);
        // Windows of their own are forms of their own.
        if (!ok || pixels <= 0 || widget->window() != form->window())
            continue;
        QFont font = widget->font();
        font.setPixelSize(pixels);
        widget->setFont(font);
    }
}

void SetLimits(QWidget* widget, const QSize& minimum, const QSize& maximum, double ratio)
{
    // Both limits are set at once from the design, so neither can push the other.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->setMinimumSize(Scaled(minimum, ratio));
    widget->setMaximumSize(ScaledLimit(maximum.width(), ratio), ScaledLimit(maximum.height(), ratio));
}

// The widget's face as it is (bold, say), at the designed size scaled.
void SetFontSize(QWidget* widget, const QFont& designed, double ratio, double factor)
{
    QFont font = widget->font();
    if (designed.pixelSize() > 0) {
        // Text grows faster than its place when its size is rounded up, and the
        // design's texts fill their places to the pixel: a chosen scale rounds
        // fonts down. The design's own scale keeps its rounding.
        const double pixels = designed.pixelSize() * ratio;
        font.setPixelSize(std::max(1, factor == 1.0 ? qRound(pixels) : static_cast<int>(pixels + 1e-9)));
    } else if (designed.pointSizeF() > 0) {
        font.setPointSizeF(designed.pointSizeF() * factor);
    }
    if (font != widget->font())
        widget->setFont(font);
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

double DesignScale(const QFont& baseFont)
{
    return QFontMetrics(baseFont).height() / DesignTextHeight;
}

TScaledForm::TScaledForm(QWidget* form)
    : Form(form)
{
    ApplyFontPixelSizes(form);
    // A form drawn in points is drawn for this screen's fonts already.
    if (form->font().pixelSize() > 0)
        Ratio = DesignScale(form->font());
    Collect(form);
    // The form's own font, set or inherited, is the one its texts are drawn in.
    Parts.push_back({form, QRect(QPoint(), form->size()), form->minimumSize(), form->maximumSize(), QSize(),
                     form->font(), true, false});
    Apply();
}

void TScaledForm::Collect(QWidget* parent)
{
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Windows of their own are forms of their own.
        if (!child || child->isWindow())
            continue;
        Collect(child);
        // A layout places its own widgets; a tool bar's layout, for one, leaves
        // the buttons placed by hand alone.
        const bool placed = !(parent->layout() && parent->layout()->indexOf(child) >= 0);
        Parts.push_back({child, child->geometry(), child->minimumSize(), child->maximumSize(),
                         child->property(IconSizeProperty).toSize(), child->font(),
                         child->testAttribute(Qt::WA_SetFont), placed});
    }
}

void TScaledForm::SetFactor(double factor)
{
    if (factor == UserFactor)
        return;
    UserFactor = factor;
    Apply();
}

void TScaledForm::Apply()
{
    const double ratio = Ratio * UserFactor;
    for (const TPart& part : Parts) {
        QWidget* widget = part.Widget;
        if (!widget)
            continue;
        if (part.OwnFont)
            SetFontSize(widget, part.Font, ratio, UserFactor);
        SetLimits(widget, part.Minimum, part.Maximum, ratio);
        if (part.IconSize.isValid())
            widget->setProperty(IconSizeProperty, Scaled(part.IconSize, UserFactor));
        const QRect& r = part.Geometry;
        if (part.Placed)
            widget->setGeometry(Scaled(r.x(), ratio), Scaled(r.y(), ratio), Scaled(r.width(), ratio),
                                Scaled(r.height(), ratio));
        else if (widget == Form)
            widget->resize(Scaled(r.size(), ratio));
    }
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
