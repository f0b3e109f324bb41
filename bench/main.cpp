// Measures the game against its targets and prints the figures:
//   start-up time and peak memory, against a minimal Qt Widgets program
//   showing one line of text;
//   the cost of a command, against decoding its picture with TurboJPEG alone;
//   resident memory after many commands, against just after start-up;
//   the strategy's solve, the review of a game by it, and redrawing its chart;
//   opening the strategy window and redrawing its map;
//   the history of games: what the statistics window reads, and one game added.
// Start-up needs an X server; the bench-run target provides one.

#include "ChartBench.h"
#include "CommandBench.h"
#include "HistoryBench.h"
#include "ReviewBench.h"
#include "Statistics.h"
#include "StartupProbe.h"
#include "StrategyBench.h"
#include "StrategyWindowBench.h"
#include "StrengthBench.h"
#include "WindowsBench.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr double StartupTarget = 1.10;
constexpr double PeakMemoryTarget = 1.10;
constexpr long GrowthTargetKiB = 1024;

struct TOptions
{
    std::string Game;
    std::string Minimal;
    std::string Pictures;
    int Runs = 15;
    int Commands = 20'000;
    int MemoryCommands = 100'000;
    int HistoryGames = 100'000;
    int WindowRuns = 5;
    bool OnlyHistory = false;
    bool OnlyWindows = false;
    bool OnlyStrengths = false;
    bool OnlyStartup = false;
    // Long enough for the first paint, font loading included.
    int SettleMs = 400;
    bool OnlyStrategyWindow = false;
    int StrengthGames = 20'000;
};

[[noreturn]] void Usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s --game PATH --minimal PATH --pictures DIR [--runs N] [--commands N] [--memory-commands N]\n"
                 "          [--history-games N] [--settle-ms N]\n"
                 "          [--only history|windows|strengths|startup|strategy-window]\n"
                 "  --runs 0 leaves start-up out (no X server needed)\n"
                 "  --history-games 0 leaves the history out; --only history measures nothing else;\n"
                 "  --only windows times the practice and statistics windows on that many games\n"
                 "  (--runs runs each, 5 by default), as the game's window opens them;\n"
                 "  --only strengths works out how often the computer's Master beats its Novice and Amateur;\n"
                 "  --only startup measures the starts alone, each program's peak memory read --settle-ms\n"
                 "  after its window shows (400 by default);\n"
                 "  --only strategy-window times opening the strategy window and redrawing its map\n",
                 self);
    std::exit(2);
}

TOptions Parse(int argc, char** argv)
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc)
            Usage(argv[0]);
        const char* value = argv[++i];
        if (name == "--game")
            options.Game = std::filesystem::absolute(value);
        else if (name == "--minimal")
            options.Minimal = std::filesystem::absolute(value);
        else if (name == "--pictures")
            options.Pictures = std::filesystem::absolute(value);
        else if (name == "--runs")
            options.Runs = options.WindowRuns = std::atoi(value);
        else if (name == "--commands")
            options.Commands = std::atoi(value);
        else if (name == "--memory-commands")
            options.MemoryCommands = std::atoi(value);
        else if (name == "--history-games")
            options.HistoryGames = std::atoi(value);
        else if (name == "--only" && std::string_view(value) == "history")
            options.OnlyHistory = true;
        else if (name == "--only" && std::string_view(value) == "windows")
            options.OnlyWindows = true;
        else if (name == "--only" && std::string_view(value) == "strengths")
            options.OnlyStrengths = true;
        else if (name == "--only" && std::string_view(value) == "startup")
            options.OnlyStartup = true;
        else if (name == "--settle-ms")
            options.SettleMs = std::atoi(value);
        else if (name == "--only" && std::string_view(value) == "strategy-window")
            options.OnlyStrategyWindow = true;
        else
            Usage(argv[0]);
    }
    if (options.OnlyStrengths || options.OnlyStrategyWindow)
        return options;
    if (options.OnlyHistory) {
        if (options.HistoryGames <= 0)
            Usage(argv[0]);
        return options;
    }
    if (options.OnlyWindows) {
        if (options.HistoryGames <= 0 || options.Pictures.empty() || options.WindowRuns <= 0)
            Usage(argv[0]);
        return options;
    }
    if (options.Pictures.empty() || (options.Runs > 0 && (options.Game.empty() || options.Minimal.empty()))
        || options.Commands <= 0 || options.MemoryCommands < 0 || options.HistoryGames < 0 || options.SettleMs < 0
        || (options.OnlyStartup && options.Runs <= 0))
        Usage(argv[0]);
    return options;
}

// The game reads Pictures/ from its current directory; every program here
// runs in a scratch folder holding a copy. Qt wants a runtime folder as a
// desktop session has; a private one keeps its warnings out of the figures.
std::filesystem::path EnterPicturesFolder(const std::filesystem::path& pictures)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zeradeza-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    const std::filesystem::path folder = pattern;
    std::filesystem::copy(pictures, folder / "Pictures");
    std::filesystem::current_path(folder);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path runtime = folder / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    return folder;
}

const char* Verdict(bool met)
{
    return met ? "PASS" : "FAIL";
}

// One program's starts: the time to its window and its peak memory.
struct TStartupFigures
{
    std::vector<double> Ms;
    std::vector<double> KiB;

    explicit TStartupFigures(const std::vector<TStartupSample>& samples)
    {
        for (const auto& s : samples) {
            Ms.push_back(s.ShownMs);
            KiB.push_back(static_cast<double>(s.PeakKiB));
        }
    }

    void Print(const char* name) const
    {
        std::printf("  %-26s %7.1f %6.1f-%-6.1f %9.0f %8.0f-%-8.0f\n", name, Median(Ms), Quantile(Ms, 0.25),
                    Quantile(Ms, 0.75), Median(KiB), Quantile(KiB, 0.25), Quantile(KiB, 0.75));
    }
};

void PrintStartup(const TStartupComparison& startup)
{
    const TStartupFigures game(startup.Game);
    const TStartupFigures text(startup.MinimalWithText);
    const TStartupFigures bare(startup.Minimal);

    std::printf("Start-up, %zu runs each, interleaved; medians and quartiles; window %dx%d\n", game.Ms.size(),
                startup.Game.front().Width, startup.Game.front().Height);
    std::printf("  %-26s %7s %-13s %9s %-17s\n", "", "shown", "(ms)", "peak RSS", "(KiB)");
    game.Print("game");
    text.Print("minimal, one line of text");
    // Without text it never starts fontconfig nor loads a font: for reading,
    // how much of any program's start that is.
    bare.Print("minimal, no text");

    const double timeRatio = Median(game.Ms) / Median(text.Ms);
    const double memoryRatio = Median(game.KiB) / Median(text.KiB);
    std::printf("  time to window   %.2fx the minimal text program (target <= %.2fx)  %s\n", timeRatio,
                StartupTarget, Verdict(timeRatio <= StartupTarget));
    std::printf("  peak memory      %.2fx the minimal text program (target <= %.2fx)  %s\n\n", memoryRatio,
                PeakMemoryTarget, Verdict(memoryRatio <= PeakMemoryTarget));
}

void PrintCommands(const TCommandFigures& figures)
{
    const double decode = Median(figures.Decode);
    std::printf("One command, %zu runs each, microseconds\n", figures.Throw.Handler.size());
    std::printf("  %-24s %9s %9s %12s %16s\n", "", "median", "mean", "vs decode", "with repaint");
    const auto row = [decode](const char* name, const TTimings& t) {
        std::printf("  %-24s %9.1f %9.1f %11.2fx %16.1f\n", name, Median(t.Handler), Mean(t.Handler),
                    Median(t.Handler) / decode, Median(t.Repaint));
    };
    row("throw", figures.Throw);
    row("pass", figures.Pass);
    row("new game", figures.NewGame);
    std::printf("  %-24s %9.1f %9.1f %11.2fx\n\n", "read+decode 3.jpg alone", decode, Mean(figures.Decode), 1.0);

    const long growth = figures.EndKiB - figures.StartKiB;
    std::printf("Memory over %d mixed commands, each repainted\n", figures.MemoryCommands);
    std::printf("  resident after start-up   %8ld KiB\n", figures.StartKiB);
    std::printf("  resident after commands   %8ld KiB\n", figures.EndKiB);
    std::printf("  growth                    %8ld KiB (target < %ld KiB)  %s\n", growth, GrowthTargetKiB,
                Verdict(growth < GrowthTargetKiB));
}

} // namespace

int main(int argc, char** argv)
{
    const TOptions options = Parse(argc, argv);
    try {
        if (options.OnlyHistory) {
            PrintHistory(MeasureHistory(options.HistoryGames));
            return 0;
        }
        if (options.OnlyStrategyWindow) {
            PrintStrategyWindow(MeasureStrategyWindow(20, 100));
            return 0;
        }
        if (options.OnlyStrengths) {
            PrintStrengths(MeasureStrengths(options.StrengthGames));
            return 0;
        }
        const std::filesystem::path folder = EnterPicturesFolder(options.Pictures);
        struct TRemove
        {
            std::filesystem::path Folder;
            ~TRemove()
            {
                std::error_code ignored;
                std::filesystem::remove_all(Folder, ignored);
            }
        } removeFolder {folder};

        int qtArgc = 1;
        if (options.OnlyWindows) {
            PrintWindows(MeasureWindows(qtArgc, argv, options.HistoryGames, options.WindowRuns));
            return 0;
        }
        if (options.Runs > 0)
            PrintStartup(CompareStartups(options.Game, options.Minimal, options.Runs, options.SettleMs));
        std::fflush(stdout);
        if (options.OnlyStartup)
            return 0;

        TChartFigures chart;
        TStrategyWindowFigures strategyWindow;
        PrintCommands(MeasureCommands(qtArgc, argv, options.Commands, options.MemoryCommands, [&chart, &strategyWindow] {
            chart = MeasureChart(1000, 200);
            strategyWindow = MeasureStrategyWindow(20, 100);
        }));
        PrintStrategy(MeasureStrategy(7));
        PrintReview(MeasureReview(1001, 20'000, 1000));
        PrintChart(chart);
        PrintStrategyWindow(strategyWindow);
        PrintStrengths(MeasureStrengths(options.StrengthGames));
        if (options.HistoryGames > 0) {
            PrintHistory(MeasureHistory(options.HistoryGames));
            PrintWindows(MeasureWindows(qtArgc, argv, options.HistoryGames, options.WindowRuns));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zeradeza-bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
