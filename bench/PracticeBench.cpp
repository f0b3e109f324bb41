/*
 * Times how long the practice window takes to open on a filled history and to handle an answer.
 * The history is filled and closed first, then the solver finishes its work before any clock
 * starts. All windows share one keeper, so the first opening is recorded apart from the repeats,
 * and a last window takes the clicks for the answer times.
 */
#include "PracticeBench.h"

#include "BenchApplication.h"
#include "ComputerPartner.h"
#include "Game.h"
#include "GameKeeper.h"
#include "HistoryBench.h"
#include "PracticeWindow.h"
#include "Statistics.h"
#include "StrategySolver.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

// Held against the slowest repeated opening, not the median; the first opening is printed but not
// judged.
constexpr double OpenTargetMs = 100;
constexpr int Repeats = 7;

// Covers construction, showing, painting and one event-loop pass. The window is destroyed after
// the result is computed, so closing it is not timed.
double Open(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game, const TComputerPartner& computer)
{
    const auto start = TClock::now();
    TPracticeWindow window(keeper, solver, game, computer);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // Paints at once instead of queueing an update, which keeps the painting inside the measured
    // time.
    window.repaint();
    QCoreApplication::processEvents();
    if (!window.Ready())
        throw std::runtime_error("the practice window did not find the strategy solved");
    return MsSince(start);
}

} // namespace

TPracticeFigures MeasurePractice(int games)
{
    // Widgets need an application object for their whole life; declared first, it is destroyed
    // last.
    const TBenchApplication app;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        THistory history(path);
        if (!history.Open())
            throw std::runtime_error(history.Status().Problem.toStdString());
        std::mt19937 random(2028);
        for (int i = 1; i <= games; ++i)
            if (!history.Add(RandomStoredGame(i, random)))
                throw std::runtime_error(history.Status().Problem.toStdString());
    }
    // Each object is handed to later ones, so this order of declaration also destroys the users
    // before what they use.
    TGame game;
    TStrategySolver solver;
    solver.Request();
    // Without this wait a window could open before the strategy is ready, and Open would throw.
    solver.Wait();
    TComputerPartner computer(game, solver);
    TGameKeeper keeper(game, solver, computer, path);
    keeper.History();

    TPracticeFigures f;
    f.Games = games;
    f.FirstMs = Open(keeper, solver, game, computer);
    for (int i = 0; i < Repeats; ++i)
        f.AgainMs.push_back(Open(keeper, solver, game, computer));

    TPracticeWindow window(keeper, solver, game, computer);
    // Read before any answer is given, since answering moves the queue.
    f.Positions = window.Queue().Remaining();
    for (int i = 0; i < Repeats; ++i) {
        const auto start = TClock::now();
        // Every answer is a throw, whether or not that is the better move. Going on to the next
        // position falls outside the clock.
        window.ThrowButton->click();
        f.AnswerMs.push_back(MsSince(start));
        window.NextButton->click();
    }
    return f;
}

void PrintPractice(const TPracticeFigures& f)
{
    std::printf("\nPractice window on a history of %d games (%zu positions to practise), the strategy solved, off-screen\n",
                f.Games, f.Positions);
    std::printf("  %-48s %9.2f ms\n", "first opening, taking in every kept game", f.FirstMs);
    std::printf("  %-48s %9.2f ms median, %.2f ms slowest\n", "opening again, the practice kept", Median(f.AgainMs),
                Quantile(f.AgainMs, 1));
    std::printf("  %-48s %9.2f ms median, %.2f ms slowest\n", "an answer, judged and kept", Median(f.AnswerMs),
                Quantile(f.AnswerMs, 1));
    std::printf("  window opens    %8.1f ms, slowest again (target < %.0f ms)  %s\n", Quantile(f.AgainMs, 1),
                OpenTargetMs, Quantile(f.AgainMs, 1) < OpenTargetMs ? "PASS" : "FAIL");
}
