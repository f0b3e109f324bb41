/*
 * Times repeated paintings of one chart widget filled with made-up but repeatable events, and
 * prints the result against a target. The measuring part builds three parallel lists, hands them
 * to the chart and returns every raw time; the printing part reduces these to a median and
 * quartiles.
 */
#include "ChartBench.h"

#include "ChanceChart.h"
#include "Statistics.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

// One frame at 60 Hz.
constexpr double RedrawTargetMs = 16;

} // namespace

TChartFigures MeasureChart(int points, int redraws)
{
    // A long game's shape: the chance wanders, the die changes hands every few
    // events, and one decision in ten or so is a slip.
    std::mt19937 random(1000);
    // Entry i of all three lists describes the same event, so each pass of the loop must append to
    // every one.
    std::vector<double> chance;
    std::vector<TSide> holder;
    std::vector<TSlip> slip;
    double c = 0.5;
    TSide side = TSide::Player;
    for (int i = 0; i < points; ++i) {
        // Clamping keeps the walk a probability: 0.98 with a step of 0.05 gives 1.0, not 1.03.
        c = std::clamp(c + std::uniform_real_distribution<double>(-0.06, 0.06)(random), 0.0, 1.0);
        if (random() % 4 == 0)
            side = Opponent(side);
        chance.push_back(c);
        holder.push_back(side);
        // A single draw from 0 to 19 decides both kinds of slip, so an event has at most one.
        const auto roll = random() % 20;
        slip.push_back(roll == 0 ? TSlip::Mistake : roll == 1 ? TSlip::Inaccuracy : TSlip::None);
    }

    TChanceChart chart;
    chart.resize(544, 150); // as wide as the review window shows it
    chart.SetPoints(std::move(chance), std::move(holder), std::move(slip));
    chart.SetSelected(points / 2);
    // Made once, ahead of the loop, so that its allocation stays out of the redraw times.
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);

    TChartFigures f;
    f.Points = points;
    f.Width = chart.width();
    f.Height = chart.height();
    for (int i = 0; i < redraws; ++i) {
        const auto start = std::chrono::steady_clock::now();
        chart.render(&image);
        f.RedrawMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return f;
}

void PrintChart(const TChartFigures& f)
{
    const double ms = Median(f.RedrawMs);
    std::printf("\nReview chart, %d events, %dx%d, painted into an image %zu times\n", f.Points, f.Width, f.Height,
                f.RedrawMs.size());
    std::printf("  redraw %8.3f ms median, %.3f-%.3f quartiles (target < %.0f ms)  %s\n", ms,
                Quantile(f.RedrawMs, 0.25), Quantile(f.RedrawMs, 0.75), RedrawTargetMs,
                ms < RedrawTargetMs ? "PASS" : "FAIL");
}
