/*
 * Measures what a long history costs the statistics window. MeasureStatistics fills a scratch
 * database, then times opening the window, the queries behind it, scrolling its list to the end,
 * and reviewing and adding a finished game. The games added last come after the other
 * measurements, which therefore see the filled history unchanged. PrintStatistics sets the slowest
 * opening and the slowest kept game against their targets.
 */
#include "StatisticsBench.h"

#include "BenchApplication.h"
#include "GameReview.h"
#include "HistoryBench.h"
#include "SelfPlay.h"
#include "Statistics.h"
#include "StatisticsWindow.h"
#include "Strategy.h"

#include <QApplication>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr double WindowTargetMs = 200;
constexpr double KeepTargetMs = 10;
constexpr int Repeats = 7;

} // namespace

TStatisticsFigures MeasureStatistics(int games)
{
    const TBenchApplication app;

    // Declared before the history, so it is destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir folder;
    THistory history(folder.filePath(QStringLiteral("history.sqlite")));
    if (!history.Open())
        throw std::runtime_error(history.Status().Problem.toStdString());
    TStatisticsFigures f;
    f.Games = games;
    // A fixed seed gives the same random sequence from run to run.
    std::mt19937 random(2027);
    const auto fill = TClock::now();
    for (int i = 1; i <= games; ++i)
        if (!history.Add(RandomStoredGame(i, random)))
            throw std::runtime_error(history.Status().Problem.toStdString());
    f.FillSeconds = MsSince(fill) / 1000;

    for (int i = 0; i < Repeats; ++i) {
        const auto start = TClock::now();
        TStatisticsWindow window(history);
        // The window is laid out and painted as usual, but does not appear on a screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        window.repaint();
        // Events the window has queued for itself are counted in its opening time.
        QCoreApplication::processEvents();
        f.WindowMs.push_back(MsSince(start));
    }

    const std::array computer {TPlayMode::ComputerNovice, TPlayMode::ComputerAmateur, TPlayMode::ComputerMaster};
    for (int i = 0; i < Repeats; ++i) {
        auto start = TClock::now();
        // The results of these queries are dropped, as only their time matters.
        history.Summaries();
        f.SummariesMs.push_back(MsSince(start));
        start = TClock::now();
        history.Recent(TGamesModel::Page);
        f.RecentMs.push_back(MsSince(start));
        start = TClock::now();
        history.Recent(TGamesModel::Page, 0, computer);
        f.ChartMs.push_back(MsSince(start));
        start = TClock::now();
        // The games were numbered from 1, so those below Page + 1 are the oldest page.
        history.Older(TGamesModel::Page + 1, TGamesModel::Page);
        f.OldestPageMs.push_back(MsSince(start));
    }

    {
        TStatisticsWindow window(history);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QCoreApplication::processEvents();
        const auto start = TClock::now();
        // What the End key does, until the view has asked for every page.
        for (int rows = -1; rows != window.GamesTable->model()->rowCount();) {
            // Counted before scrolling, so the loop ends once a scroll to the bottom has brought
            // no more rows. Starting from -1, which no row count equals, makes it run at least
            // once.
            rows = window.GamesTable->model()->rowCount();
            window.GamesTable->scrollToBottom();
            QCoreApplication::processEvents();
        }
        f.ScrollAllMs = MsSince(start);
        f.ScrolledRows = window.GamesTable->model()->rowCount();
    }

    // Solved once, ahead of the timing, so the review's time does not include it.
    const TStrategy strategy(FinishScores);
    const TPolicy optimal = OptimalPolicy(strategy);
    const TPolicy amateur = PassAtPolicy(20);
    for (int i = 0; i < Repeats; ++i) {
        TStoredGame game;
        game.Mode = TPlayMode::ComputerAmateur;
        // Numbers go on after the filled games: with 1000 of them, the first here is 1001.
        game.Record = PlayGame(games + i + 1, TSide::Player, FinishScores, amateur, optimal, random);
        // Playing the game is left out; only the review and the adding are timed.
        const auto start = TClock::now();
        const TGameReview review = ReviewGame(strategy, game.Record);
        game.PlayerLost = review.Player.ChanceLost;
        game.PartnerLost = review.Partner.ChanceLost;
        game.PlayerLuck = review.Player.Luck;
        game.PartnerLuck = review.Partner.Luck;
        history.Add(game);
        f.KeepMs.push_back(MsSince(start));
    }
    return f;
}

void PrintStatistics(const TStatisticsFigures& f)
{
    std::printf("\nStatistics window on a history of %d games (filled in %.1f s), off-screen\n", f.Games,
                f.FillSeconds);
    std::printf("  %-40s %9s %9s %9s\n", "ms", "first", "median", "max");
    // Needs at least one sample, because of front(). A share of 1 gives the largest value.
    const auto row = [](const char* what, const std::vector<double>& ms) {
        std::printf("  %-40s %9.2f %9.2f %9.2f\n", what, ms.front(), Median(ms), Quantile(ms, 1));
    };
    row("window made and first shown", f.WindowMs);
    row("  summaries of every mode", f.SummariesMs);
    row("  newest games", f.RecentMs);
    row("  newest games against the computer", f.ChartMs);
    row("  the oldest page of the list", f.OldestPageMs);
    row("a game kept: reviewed and added", f.KeepMs);
    std::printf("  the list scrolled to its oldest game: %d rows in %.0f ms\n", f.ScrolledRows, f.ScrollAllMs);
    std::printf("  window opens    %8.1f ms, slowest (target < %.0f ms)  %s\n", Quantile(f.WindowMs, 1), WindowTargetMs,
                Quantile(f.WindowMs, 1) < WindowTargetMs ? "PASS" : "FAIL");
    std::printf("  game kept       %8.2f ms, slowest (target < %.0f ms)  %s\n", Quantile(f.KeepMs, 1), KeepTargetMs,
                Quantile(f.KeepMs, 1) < KeepTargetMs ? "PASS" : "FAIL");
}
