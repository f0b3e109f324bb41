#include "LossChart.h"

#include "PercentNumber.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// At most this many steps up the scale: its labels stay apart.
constexpr int MostSteps = 5;
// Room right of the plot, and between the captions and the plot.
constexpr int Margin = 8;
constexpr int Spacing = 4;
// The least height of the plot itself.
constexpr int LeastPlot = 60;

std::vector<double> RoundScale(const std::vector<double>& values)
{
    std::vector<double> ticks;
    if (values.empty())
        return ticks;
    // In whole hundredths of a percent, so that the steps add up exactly;
    // a loss is a share of the chance to win, never above the whole of it.
    const double worst = std::clamp(*std::max_element(values.begin(), values.end()), 0.0, 1.0);
    const long long need = std::max(500LL, static_cast<long long>(std::ceil(worst * 10000 - 1e-6)));
    long long step = 100;
    for (int i = 0; step * MostSteps < need; ++i)
        step = (i % 3 == 1 ? step * 5 / 2 : step * 2);
    for (long long v = 0;; v += step) {
        ticks.push_back(static_cast<double>(v) / 10000);
        if (v >= need)
            break;
    }
    return ticks;
}

QString PercentLabel(double share)
{
    const double percent = 100 * share;
    const int decimals = std::abs(percent - std::round(percent)) < 0.01 ? 0 : 1;
    return TLossChart::tr("%1 %").arg(PercentNumber(share, decimals));
}

} // namespace

TLossChart::TLossChart(QWidget* parent)
    : QWidget(parent),
      Caption(new QLabel(tr("Потеряно Игроком за партию против компьютера; линия — среднее за %n партий", nullptr,
                            AverageOver),
                         this)),
      Earlier(new QLabel(tr("раньше"), this)), Later(new QLabel(tr("позже"), this))
{
    setAccessibleName(tr("График потерь"));
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    Earlier->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Later->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QLabel* label : {Caption, Earlier, Later}) {
        label->setWordWrap(true);
        label->setForegroundRole(QPalette::Text);
        label->hide();
    }
}

QSize TLossChart::sizeHint() const
{
    constexpr int Width = 640;
    return {Width, std::max(180, CaptionsHeight(Width) + 2 * LeastPlot)};
}

QSize TLossChart::minimumSizeHint() const
{
    constexpr int Width = 240;
    return {Width, std::max(120, CaptionsHeight(Width) + LeastPlot)};
}

int TLossChart::PlotLeft() const
{
    int left = 0;
    for (const QString& label : ScaleLabels())
        left = std::max(left, fontMetrics().horizontalAdvance(label));
    return left + Margin;
}

TLossChart::TCaptionBoxes TLossChart::CaptionBoxes(const QSize& size) const
{
    const int left = PlotLeft();
    const int inside = std::max(1, size.width() - left - Margin);
    const int half = std::max(1, (inside - Spacing) / 2);
    const int foot = std::max(Earlier->heightForWidth(half), Later->heightForWidth(half));
    return {QRect(left, 0, inside, Caption->heightForWidth(inside)),
            QRect(left, size.height() - foot, half, foot),
            QRect(left + inside - half, size.height() - foot, half, foot)};
}

int TLossChart::CaptionsHeight(int width) const
{
    const TCaptionBoxes boxes = CaptionBoxes(QSize(width, 0));
    return boxes.Caption.height() + boxes.Earlier.height() + 2 * Spacing;
}

void TLossChart::LayOut()
{
    const TCaptionBoxes boxes = CaptionBoxes(size());
    Caption->setGeometry(boxes.Caption);
    Earlier->setGeometry(boxes.Earlier);
    Later->setGeometry(boxes.Later);
    for (QLabel* label : {Caption, Earlier, Later})
        label->setVisible(!Values.empty());
}

void TLossChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TLossChart::SetLosses(std::vector<double> losses)
{
    Values = std::move(losses);
    Ticks = RoundScale(Values);
    if (Values.empty()) {
        setAccessibleDescription(tr("Нет разобранных партий против компьютера."));
    } else {
        const std::vector<double> average = MovingAverage();
        const int averaged = static_cast<int>(std::min<std::size_t>(Values.size(), AverageOver));
        setAccessibleDescription(tr("Партий: %1. Потеряно в последней: %2 %, в среднем за %n последних партий: %4 %.",
                                    nullptr, averaged)
                                     .arg(Values.size())
                                     .arg(PercentNumber(Values.back(), 1))
                                     .arg(PercentNumber(average.back(), 1)));
    }
    LayOut();
    updateGeometry();
    update();
}

std::vector<double> TLossChart::MovingAverage() const
{
    std::vector<double> average;
    average.reserve(Values.size());
    double sum = 0;
    for (std::size_t i = 0; i < Values.size(); ++i) {
        sum += Values[i];
        if (i >= AverageOver)
            sum -= Values[i - AverageOver];
        average.push_back(sum / static_cast<double>(std::min<std::size_t>(i + 1, AverageOver)));
    }
    return average;
}

QStringList TLossChart::ScaleLabels() const
{
    QStringList labels;
    for (const double tick : Ticks)
        labels << PercentLabel(tick);
    return labels;
}

void TLossChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QFontMetrics metrics = fontMetrics();

    if (Values.empty()) {
        painter.setPen(pal.color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(Margin, 0, -Margin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         accessibleDescription());
        return;
    }

    const double top = Ticks.back();
    const int left = PlotLeft();
    // Half a line above the plot and below it for the scale's end labels.
    const QRect plot(QPoint(left, Caption->geometry().bottom() + metrics.height() / 2 + Spacing),
                     QPoint(width() - 1 - Margin, Earlier->y() - Spacing - 1));
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const auto x = [&](std::size_t i) {
        return plot.left() + (plot.width() * (static_cast<double>(i) + 0.5)) / static_cast<double>(Values.size());
    };
    const auto y = [&](double v) { return plot.bottom() - plot.height() * std::clamp(v / top, 0.0, 1.0); };

    painter.setPen(pal.color(QPalette::Mid));
    for (const double v : Ticks) {
        const double yy = y(v);
        painter.drawLine(QPointF(plot.left(), yy), QPointF(plot.right(), yy));
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(QRectF(0, yy - metrics.height() / 2.0, left - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, PercentLabel(v));
        painter.setPen(pal.color(QPalette::Mid));
    }

    // One bar per game.
    const double barWidth = std::max(1.0, plot.width() / static_cast<double>(Values.size()) * 0.6);
    QColor bar = pal.color(QPalette::Highlight);
    bar.setAlpha(110);
    for (std::size_t i = 0; i < Values.size(); ++i)
        painter.fillRect(QRectF(x(i) - barWidth / 2, y(Values[i]), barWidth, plot.bottom() - y(Values[i])), bar);

    // The moving average over the games.
    const std::vector<double> average = MovingAverage();
    QPainterPath line;
    line.moveTo(x(0), y(average[0]));
    for (std::size_t i = 1; i < average.size(); ++i)
        line.lineTo(x(i), y(average[i]));
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    painter.drawPath(line);
}
