/*
 * Times the strategy window with the strategy already solved: making and painting it, working out
 * a rule's two chances, and redrawing the map at three sizes. The solver is waited for first,
 * since the later steps use its strategy. PrintStrategyWindow judges the opening and each map size
 * by their medians, and shows quartiles for the spread.
 */
#include "StrategyWindowBench.h"

#include "BenchApplication.h"
#include "Game.h"
#include "PassRule.h"
#include "PolicyChance.h"
#include "Statistics.h"
#include "StrategySolver.h"
#include "StrategyWindow.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr double OpenTargetMs = 100;
// One frame at 60 Hz.
constexpr double RedrawTargetMs = 16;

} // namespace

TStrategyWindowFigures MeasureStrategyWindow(int opens, int redraws)
{
    const TBenchApplication app(true);
    TGame game;
    game.NewGame();
    TStrategySolver solver;
    solver.Request();
    // Without this wait the first openings could run beside the solving, and Strategy() is
    // dereferenced further down.
    solver.Wait();

    TStrategyWindowFigures f;
    for (int i = 0; i < opens; ++i) {
        const auto start = TClock::now();
        auto window = std::make_unique<TStrategyWindow>(game, solver, nullptr);
        window->show();
        // Paints at once instead of leaving it to the event loop, so the painting falls within the
        // time.
        window->repaint();
        // The time is taken before the window is destroyed at the end of the round, so tearing it
        // down is not counted.
        f.OpenMs.push_back(MsSince(start));
    }

    for (int i = 0; i < 5; ++i) {
        const auto start = TClock::now();
        // Made inside the timing and shared by the two calls, so a sample is the setup plus both
        // chances.
        const TAgainstPerfect perfect(*solver.Strategy());
        perfect.Chance([](std::int32_t own, std::int32_t other, std::int32_t turn) {
            return BestRule.Throws(own, other, turn);
        });
        // Throws at 19 and passes at 20.
        perfect.Chance([](std::int32_t, std::int32_t, std::int32_t turn) { return turn < 20; });
        f.RuleMs.push_back(MsSince(start));
    }

    TStrategyWindow window(game, solver, nullptr);
    // Turns the rule on, so that the redraws include its boundaries.
    window.RuleBox->setChecked(true);
    TStrategyMapView& map = *window.Map;
    for (const auto& [width, height] : {std::pair {480, 400}, std::pair {1280, 720}, std::pair {1920, 1080}}) {
        map.resize(width, height);
        // Made once for each size, outside the timing. The map is rendered into it directly, and
        // this window is never shown.
        QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
        TStrategyWindowFigures::TRedraw redraw;
        redraw.Width = width;
        redraw.Height = height;
        for (int i = 0; i < redraws; ++i) {
            const auto start = TClock::now();
            map.render(&image);
            redraw.Ms.push_back(MsSince(start));
        }
        f.Redraws.push_back(std::move(redraw));
    }
    return f;
}

void PrintStrategyWindow(const TStrategyWindowFigures& f)
{
    const double open = Median(f.OpenMs);
    std::printf("\nStrategy window, the strategy solved: made, shown and painted %zu times\n", f.OpenMs.size());
    std::printf("  open   %8.2f ms median, %.2f-%.2f quartiles (target < %.0f ms)  %s\n", open,
                Quantile(f.OpenMs, 0.25), Quantile(f.OpenMs, 0.75), OpenTargetMs,
                open < OpenTargetMs ? "PASS" : "FAIL");
    std::printf("  the rule's two chances, on a worker thread after opening: %.1f ms median of %zu\n",
                Median(f.RuleMs), f.RuleMs.size());
    for (const auto& r : f.Redraws) {
        // Each size gets a verdict of its own, so one may fail while the others pass.
        const double ms = Median(r.Ms);
        std::printf("  map %4dx%-4d with the rule, redrawn %zu times: %7.3f ms median, %.3f-%.3f (target < %.0f ms)  %s\n",
                    r.Width, r.Height, r.Ms.size(), ms, Quantile(r.Ms, 0.25), Quantile(r.Ms, 0.75), RedrawTargetMs,
                    ms < RedrawTargetMs ? "PASS" : "FAIL");
    }
}
