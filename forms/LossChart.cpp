#include "LossChart.h"

#include "PercentNumber.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// At most this many steps up the scale: its labels stay apart.
constexpr int MostSteps = 5;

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
    : QWidget(parent)
{
    setAccessibleName(tr("График потерь"));
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSize TLossChart::sizeHint() const
{
    return {640, 180};
}

QSize TLossChart::minimumSizeHint() const
{
    return {240, 120};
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
        painter.drawText(rect(), Qt::AlignCenter, accessibleDescription());
        return;
    }

    const double top = Ticks.back();
    int left = 0;
    for (const QString& label : ScaleLabels())
        left = std::max(left, metrics.horizontalAdvance(label));
    left += 8;
    const QRect plot = rect().adjusted(left, metrics.height() + 4, -8, -metrics.height() - 6);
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

    painter.setPen(pal.color(QPalette::Text));
    painter.drawText(QRect(plot.left(), 0, plot.width(), metrics.height() + 2), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Потеряно Игроком за партию против компьютера; линия — среднее за %n партий", nullptr,
                        AverageOver));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("раньше"));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tr("позже"));
}
