#include "LossChart.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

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
    if (Values.empty()) {
        setAccessibleDescription(tr("Нет разобранных партий против компьютера."));
    } else {
        const std::vector<double> average = MovingAverage();
        const QLocale locale;
        setAccessibleDescription(tr("Партий: %1. Потеряно в последней: %2 %, в среднем за последние %3: %4 %.")
                                     .arg(Values.size())
                                     .arg(locale.toString(100 * Values.back(), 'f', 1))
                                     .arg(std::min<std::size_t>(Values.size(), AverageOver))
                                     .arg(locale.toString(100 * average.back(), 'f', 1)));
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

void TLossChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QFontMetrics metrics = fontMetrics();
    const QLocale locale;

    if (Values.empty()) {
        painter.setPen(pal.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, accessibleDescription());
        return;
    }

    // The scale reaches the worst game, rounded up to whole 5 %.
    const double top = std::max(0.05, std::ceil(*std::max_element(Values.begin(), Values.end()) * 20) / 20);
    const int left = metrics.horizontalAdvance(QCoreApplication::translate("TReviewWindow", "%1 %").arg(locale.toString(100 * top, 'f', 1))) + 8;
    const QRect plot = rect().adjusted(left, metrics.height() + 4, -8, -metrics.height() - 6);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const auto x = [&](std::size_t i) {
        return plot.left() + (plot.width() * (static_cast<double>(i) + 0.5)) / static_cast<double>(Values.size());
    };
    const auto y = [&](double v) { return plot.bottom() - plot.height() * std::clamp(v / top, 0.0, 1.0); };

    painter.setPen(pal.color(QPalette::Mid));
    for (int step = 0; step <= 4; ++step) {
        const double v = top * step / 4;
        const double yy = y(v);
        painter.drawLine(QPointF(plot.left(), yy), QPointF(plot.right(), yy));
        painter.setPen(pal.color(QPalette::Text));
        const double percent = 100 * v;
        const int decimals = std::abs(percent - std::round(percent)) < 0.01 ? 0 : 1;
        painter.drawText(QRectF(0, yy - metrics.height() / 2.0, left - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("TReviewWindow", "%1 %").arg(locale.toString(percent, 'f', decimals)));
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
                     tr("Потеряно Игроком за партию против компьютера; линия — среднее за %1 партий")
                         .arg(AverageOver));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("раньше"));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tr("позже"));
}
