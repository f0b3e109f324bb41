/*
 * Fills a history file in a temporary folder with random games, then times opening it, reading
 * from it and adding to it. Games are played move by move through the record's own methods, and
 * one seeded engine serves both the filling and the later adds. Each repeat opens a new history
 * object on the same file, which therefore grows between repeats. Raw times are collected first;
 * printing reduces them and holds two of the results against targets.
 */
#include "HistoryBench.h"

#include "Game.h"
#include "History.h"
#include "Statistics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>

namespace {

// Both targets are compared with medians, so one slow run does not fail them.
constexpr double WindowTargetMs = 200;
constexpr double AddTargetMs = 10;
constexpr int Repeats = 11;

} // namespace

// All chance comes from the caller's engine: an added or reordered draw changes every later game
// made from the same seed.
TStoredGame RandomStoredGame(int number, std::mt19937& random)
{
    std::uniform_int_distribution<int> die(1, 6);
    std::uniform_int_distribution<int> mark(15, 25);
    std::uniform_int_distribution<int> percent(0, 99);
    TStoredGame game;
    game.Mode = static_cast<TPlayMode>(percent(random) % 4);
    game.Record = TGameRecord(number, percent(random) < 50 ? TSide::Player : TSide::Partner, FinishScores);
    // One draw fixes the ending in advance: 0 to 2 leaves the game once it is past 40 moves, 3 to
    // 5 gives up past 60, and the other 94 in 100 play to the end. A game won before its limit
    // simply ends as won.
    const int quit = percent(random);
    const int playerMark = mark(random);
    const int partnerMark = mark(random);
    while (game.Record.Outcome() == TOutcome::InPlay) {
        const TPosition now = game.Record.Final();
        if (quit < 3 && game.Record.MoveCount() > 40) {
            game.Record.Abandon();
        } else if (quit >= 3 && quit < 6 && game.Record.MoveCount() > 60) {
            game.Record.AddGiveUp(TSide::Player);
        } else if (now.Turn >= (now.Holder == TSide::Player ? playerMark : partnerMark)) {
            // Each side banks at its own mark: with a mark of 18, a turn worth 17 throws again and
            // one worth 18 passes.
            game.Record.AddPass();
        } else {
            game.Record.AddThrow(die(random));
        }
    }
    // About four games in five get these figures; the others keep the values a new stored game
    // starts with.
    if (percent(random) < 80) {
        std::uniform_real_distribution<double> share(0, 0.2);
        game.PlayerLost = share(random);
        game.PartnerLost = share(random);
        // Luck can go either way, from -0.1 up to 0.1, while the lost chance above is never
        // negative.
        game.PlayerLuck = share(random) - 0.1;
        game.PartnerLuck = share(random) - 0.1;
    }
    return game;
}

THistoryFigures MeasureHistory(int games)
{
    std::optional<QCoreApplication> app;
    int argc = 1;
    char name[] = "zeradeza-bench";
    char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);

    // The folder is deleted with its contents at the end of the function, after the histories in
    // the inner scopes have closed.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    THistoryFigures f;
    f.Games = games;
    std::mt19937 random(2026);
    {
        // This object lives only in the block, so the filling history is gone before the repeats
        // open the file anew.
        THistory history(path);
        if (!history.Open())
            throw std::runtime_error(history.Status().Problem.toStdString());
        std::size_t moves = 0;
        const auto start = TClock::now();
        for (int i = 1; i <= games; ++i) {
            const TStoredGame game = RandomStoredGame(i, random);
            moves += game.Record.MoveCount();
            // Started after the game is made: generating it counts towards FillSeconds but not
            // towards FillAddMs.
            const auto added = TClock::now();
            if (!history.Add(game))
                throw std::runtime_error(history.Status().Problem.toStdString());
            f.FillAddMs.push_back(MsSince(added));
        }
        f.FillSeconds = MsSince(start) / 1000;
        f.MeanMoves = static_cast<double>(moves) / games;
    }

    constexpr int Page = 200;
    // Numbering carries on from the filling: after 1000 games the first repeat adds 1001 and 1002,
    // the next 1003 and 1004.
    int number = games;
    for (int i = 0; i < Repeats; ++i) {
        THistory history(path);
        const auto timed = [](std::vector<double>& into, const auto& step) {
            const auto start = TClock::now();
            step();
            into.push_back(MsSince(start));
        };
        timed(f.OpenMs, [&] {
            if (!history.Open())
                throw std::runtime_error(history.Status().Problem.toStdString());
        });
        // Must stay ahead of the other Tally calls. They work from the count made here, and the
        // cost of reading every game would otherwise land in their times.
        timed(f.CountMs, [&] { history.Tally(); });
        timed(f.SummariesMs, [&] { history.Tally().Summaries(); });
        // Assumes at least 200 games. With 1000 the first repeat starts at 800 and the second at
        // 802, as each repeat adds two.
        timed(f.NewestPageMs, [&] { history.Games(history.Tally().Count() - Page, Page); });
        timed(f.OldestPageMs, [&] { history.Games(0, Page); });
        // Here the time includes making the game as well as storing it, unlike the times taken
        // while filling.
        timed(f.FirstAddMs, [&] { history.Add(RandomStoredGame(++number, random)); });
        timed(f.AddMs, [&] { history.Add(RandomStoredGame(++number, random)); });
    }
    // SQLite's write-ahead log can hold changes not yet moved into the main file, so both sizes
    // count. A log that does not exist adds 0.
    f.FileBytes = QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
    return f;
}

void PrintHistory(const THistoryFigures& f)
{
    std::printf("\nHistory of games, %d games of %.0f moves on average, filled one Add at a time in %.1f s\n", f.Games,
                f.MeanMoves, f.FillSeconds);
    std::printf("  file with its journal       %10.1f MiB\n", static_cast<double>(f.FileBytes) / (1024.0 * 1024.0));
    std::printf("  %zu runs, ms, warm disk cache     %9s %9s %9s\n", f.OpenMs.size(), "median", "quartile", "max");
    const auto row = [](const char* what, const std::vector<double>& ms) {
        std::printf("  %-32s %9.2f %9.2f %9.2f\n", what, Median(ms), Quantile(ms, 0.75), Quantile(ms, 1));
    };
    row("open, with its check", f.OpenMs);
    row("every game read and counted", f.CountMs);
    row("summaries from the count", f.SummariesMs);
    row("newest page of 200", f.NewestPageMs);
    row("oldest page of 200", f.OldestPageMs);
    row("first game added", f.FirstAddMs);
    row("next game added", f.AddMs);
    std::printf("  %-32s %9.2f %9.2f %9.2f  (99th percentile %.2f)\n", "each game added while filling",
                Median(f.FillAddMs), Quantile(f.FillAddMs, 0.75), Quantile(f.FillAddMs, 1),
                Quantile(f.FillAddMs, 0.99));
    // Leaves out the count of every game, which is printed above but has no part in this verdict.
    const double window = Median(f.SummariesMs) + Median(f.NewestPageMs);
    std::printf("  statistics window's reading   %8.1f ms (target < %.0f ms)  %s\n", window, WindowTargetMs,
                window < WindowTargetMs ? "PASS" : "FAIL");
    // The slower of the two medians is judged: 3 ms and 2 ms give 3 ms.
    const double add = std::max(Median(f.FirstAddMs), Median(f.AddMs));
    std::printf("  one game added                %8.2f ms (target < %.0f ms)  %s\n", add, AddTargetMs,
                add < AddTargetMs ? "PASS" : "FAIL");
}
