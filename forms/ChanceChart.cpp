#include "ChanceChart.h"

#include "PercentNumber.h"
#include "SlipColours.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The scale's percentages, written as the language writes a percentage.
QString AxisLabel(double share)
{
    return TChanceChart::tr("%1 %").arg(PercentNumber(share, 0));
}

// Soft enough that the line and the marks stay the first thing one sees.
const QColor PlayerHolds(226, 236, 250);
const QColor PartnerHolds(252, 238, 222);
const QColor Line(40, 70, 130);
const QColor Highlight(20, 20, 20);

constexpr double Margin = 6;
// A click this far from a point, in pixels, still takes the point.
constexpr double Reach = 8;

} // namespace

TChanceChart::TChanceChart(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumWidth(200);
}

void TChanceChart::SetPoints(std::vector<double> chance, std::vector<TSide> holder, std::vector<TSlip> slip)
{
    Chance = std::move(chance);
    Holder = std::move(holder);
    Slip = std::move(slip);
    Holder.resize(Chance.size(), TSide::Player);
    Slip.resize(Chance.size(), TSlip::None);
    if (Chosen >= PointCount())
        Chosen = -1;
    update();
}

void TChanceChart::SetSelected(int point)
{
    const int valid = point >= 0 && point < PointCount() ? point : -1;
    if (valid == Chosen)
        return;
    Chosen = valid;
    update();
}

QSize TChanceChart::sizeHint() const
{
    return {480, 150};
}

QSize TChanceChart::minimumSizeHint() const
{
    return {200, 90};
}

// The labels of the scale go left of the plot, as wide as the widest needs.
double TChanceChart::LeftMargin() const
{
    return fontMetrics().horizontalAdvance(AxisLabel(1)) + 8;
}

QRectF TChanceChart::Plot() const
{
    return QRectF(rect()).adjusted(LeftMargin(), Margin, -Margin, -Margin);
}

QPointF TChanceChart::PointAt(int point) const
{
    const QRectF plot = Plot();
    const int last = std::max(1, PointCount() - 1);
    return {plot.left() + plot.width() * point / last,
            plot.bottom() - plot.height() * Chance.at(static_cast<std::size_t>(point))};
}

int TChanceChart::PointNear(const QPoint& at) const
{
    if (Chance.empty())
        return -1;
    const QRectF plot = Plot();
    const int last = std::max(1, PointCount() - 1);
    const double step = plot.width() / last;
    const int point = std::clamp(static_cast<int>(std::lround((at.x() - plot.left()) / step)), 0, PointCount() - 1);
    // Points closer than the reach are told apart by x alone.
    const QPointF p = PointAt(point);
    const bool near = std::abs(p.x() - at.x()) <= std::max(Reach, step / 2)
                      && (step < Reach || std::abs(p.y() - at.y()) <= 3 * Reach);
    return near ? point : -1;
}

void TChanceChart::Choose(int point)
{
    if (point < 0 || point >= PointCount())
        return;
    SetSelected(point);
    // A screen reader on the chart hears the point it moved to.
    if (Tip)
        setAccessibleDescription(Tip(point));
    emit PointChosen(point);
}

bool TChanceChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int point = PointNear(help->pos());
        if (point >= 0 && Tip)
            QToolTip::showText(help->globalPos(), Tip(point), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TChanceChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Choose(PointNear(event->position().toPoint()));
    QWidget::mousePressEvent(event);
}

void TChanceChart::keyPressEvent(QKeyEvent* event)
{
    const int last = PointCount() - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        Choose(Chosen < 0 ? last : std::max(0, Chosen - 1));
        return;
    case Qt::Key_Right:
        Choose(Chosen < 0 ? 0 : std::min(last, Chosen + 1));
        return;
    case Qt::Key_Home:
        Choose(0);
        return;
    case Qt::Key_End:
        Choose(last);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TChanceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRectF plot = Plot();
    const int count = PointCount();

    // Who held the die: one band per run of moves by the same holder.
    if (count > 1) {
        const double step = plot.width() / (count - 1);
        int from = 0;
        for (int i = 1; i <= count - 1; ++i) {
            const auto side = Holder[static_cast<std::size_t>(from)];
            if (i < count - 1 && Holder[static_cast<std::size_t>(i)] == side)
                continue;
            painter.fillRect(QRectF(plot.left() + step * from, plot.top(), step * (i - from), plot.height()),
                             side == TSide::Player ? PlayerHolds : PartnerHolds);
            from = i;
        }
    }

    painter.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
    const double middle = plot.top() + plot.height() / 2;
    painter.drawLine(QPointF(plot.left(), middle), QPointF(plot.right(), middle));
    painter.setPen(palette().mid().color());
    painter.drawRect(plot);
    painter.setPen(palette().text().color());
    const QFontMetrics metrics(font());
    const QRectF labels(0, 0, plot.left() - 4, metrics.height());
    painter.drawText(labels.translated(0, plot.top() - 2), Qt::AlignRight | Qt::AlignTop, AxisLabel(1));
    painter.drawText(labels.translated(0, middle - metrics.height() / 2.0), Qt::AlignRight | Qt::AlignVCenter,
                     AxisLabel(0.5));
    painter.drawText(labels.translated(0, plot.bottom() - metrics.height() + 2), Qt::AlignRight | Qt::AlignBottom,
                     AxisLabel(0));
    if (count == 0)
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back(PointAt(i));
    // A hair-thin line has the painter's fast path; a thicker one is stroked
    // as a shape, which a long game's thousand points would make too slow
    // for a redraw per move. Where the points crowd, thin looks right anyway.
    const bool crowded = count > plot.width() / 4;
    painter.setPen(QPen(Line, crowded ? 1 : 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points.data(), count);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const TSlip slip = Slip[static_cast<std::size_t>(i)];
        if (slip == TSlip::None)
            continue;
        painter.setBrush(SlipColours(slip).Dot);
        painter.drawEllipse(points[static_cast<std::size_t>(i)], 3.5, 3.5);
    }
    if (Chosen >= 0) {
        const QPointF p = points[static_cast<std::size_t>(Chosen)];
        painter.setPen(QPen(Highlight, 1, Qt::DashLine));
        painter.drawLine(QPointF(p.x(), plot.top()), QPointF(p.x(), plot.bottom()));
        painter.setPen(QPen(Highlight, 2));
        painter.setBrush(palette().base());
        painter.drawEllipse(p, 4.5, 4.5);
    }
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().highlight().color(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0, 0, -1, -1));
    }
}
