/*
 * Drives the real main window over a large history and measures how soon the practice and
 * statistics windows come up and how long the GUI thread is held meanwhile. MeasureWindows fills
 * one database, and before each scene resets its practice tables with Sql and copies it to where
 * the game looks for it. A TScene then opens the form, Command queues what a person would do,
 * RunUntil turns the event loop until the result is there, and a TBusyProbe watches the loop. The
 * steps of a scene depend on one another: the list is scrolled only after the statistics window
 * has been opened twice. PrintWindows compares the results with the targets.
 */
#include "WindowsBench.h"

#include "Application.h"
#include "GameKeeper.h"
#include "HistoryBench.h"
#include "HistoryThread.h"
#include "MainForm.h"
#include "PracticeStore.h"
#include "PracticeWindow.h"
#include "ProcStatus.h"
#include "Statistics.h"
#include "StatisticsWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace {

constexpr double BusyTargetMs = 100;
constexpr double AnswerTargetMs = 16;
constexpr double StatisticsTargetMs = 100;
constexpr double OldestTargetMs = 200;
// Two minutes, after which RunUntil gives up with an exception instead of hanging.
constexpr int WaitLimitMs = 120'000;

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    // The first three fields are the averages over 1, 5 and 15 minutes; the rest of the line is
    // not read.
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// How long the GUI thread was kept from its event loop: a timer asks to be
// woken every millisecond, and between two of its wakings the thread's own
// processor time is what work held it. On a machine busy with other
// programs the wall-clock gap is longer than that work: both are kept.
class TBusyProbe
{
public:
    TBusyProbe()
    {
        // Qt's default coarse timers may be shifted to fire together with others, which would blur
        // the gaps.
        Beat.setTimerType(Qt::PreciseTimer);
        Beat.setInterval(1);
        QObject::connect(&Beat, &QTimer::timeout, [this] {
            const double cpu = ThreadCpuMs();
            // The first waking has nothing to be compared with and only sets the marks.
            if (Last.isValid()) {
                // The timer's own millisecond is taken off: 12 ms between two wakings count as a
                // gap of 11 ms.
                LongestGap = std::max(LongestGap, double(Last.nsecsElapsed()) / 1e6 - 1);
                LongestWork = std::max(LongestWork, cpu - LastCpu);
            }
            Last.start();
            LastCpu = cpu;
        });
        Beat.start();
    }
    // Processor time spent on the GUI thread in one go.
    double LongestMs() const { return LongestWork; }
    // The longest the event loop waited to run, whatever held it.
    double LongestGapMs() const { return std::max(0.0, LongestGap); }

private:
    static double ThreadCpuMs()
    {
        timespec now {};
        // Counts the calling thread only. The timer fires on the thread that made the probe, so
        // work on other threads stays out of the figure.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    QTimer Beat;
    // The marks left by the latest waking: this one for the wall clock, LastCpu for the thread's
    // processor time.
    QElapsedTimer Last;
    double LastCpu = 0;
    double LongestGap = 0;
    double LongestWork = 0;
};

// Runs the event loop until `done`, as the program's own loop would.
double RunUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is asked between passes of the event loop, never in the middle of a handler.
    // If it holds already, no pass is made.
    while (!done()) {
        if (waited.elapsed() > WaitLimitMs)
            throw std::runtime_error("a window did not come in time");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return double(waited.nsecsElapsed()) / 1e6;
}

// What a person's command does, run by the event loop like one.
void Command(QObject* receiver, std::function<void()> command)
{
    // Returns at once, and the command runs when the loop is next turned. A start time taken
    // before the call therefore includes the command's wait in the queue.
    QMetaObject::invokeMethod(receiver, std::move(command), Qt::QueuedConnection);
}

void Sql(const QString& path, const QStringList& statements)
{
    // A name of its own keeps this connection apart from Qt's default one.
    const QString name = QStringLiteral("zeradeza-bench-by-hand");
    {
        // The inner scope ends the query and the handle before removeDatabase, which must not be
        // called while the connection is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot open the history to prepare it");
        QSqlQuery q(db);
        for (const QString& statement : statements)
            if (!q.exec(statement))
                throw std::runtime_error(q.lastError().text().toStdString());
    }
    QSqlDatabase::removeDatabase(name);
}

// A fresh copy of the filled history where the game looks for it.
void PlaceHistory(const QString& filled, const QString& home)
{
    const QString folder = home + QStringLiteral("/Zeradeza");
    // The whole folder goes, along with anything the previous scene left beside the database.
    // QFile::copy would also refuse to overwrite an existing file.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!QFile::copy(filled, folder + QStringLiteral("/history.sqlite")))
        throw std::runtime_error("cannot copy the history");
}

// The positions a practice kept from earlier runs, and the last game it took
// in: `newGames` before the newest.
QStringList KeptPractice(int games, int newGames, int rows)
{
    // Empties both tables, then fills practice with rows counted up by the recursive query: row
    // 250 begins 250, 50, 2, 14, 120. The tally takes games - newGames, so with 50,000 games and
    // 10,000 new ones it says 40,000.
    return {QStringLiteral("DELETE FROM practice"), QStringLiteral("DELETE FROM practice_tally"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO practice SELECT i, i % 100, (i / 100) % 100, 2 + i % 17, 120, 0.3 - i * 1e-6, "
                           "'2026-12-14T18:56:00Z', 0, 0 FROM n")
                .arg(rows),
            QStringLiteral("INSERT INTO practice_tally VALUES (1, 0, 0, %1)").arg(games - newGames)};
}

// One opening of the main window on the history last placed in `home`. PlaceHistory has to run
// before it, while no earlier scene is open.
struct TScene
{
    explicit TScene(const QString& home)
    {
        // Set before the form is made, so that the form looks for its data under `home`.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        Form = std::make_unique<TMainForm>();
        Form->show();
        RunUntil([this] { return Form->isVisible(); });
        QCoreApplication::processEvents();
    }
    ~TScene()
    {
        // Destroying a widget sends it no close event, so it is closed first, as a person would do
        // it.
        Form->close();
        Form.reset();
    }
    std::unique_ptr<TMainForm> Form;
};

} // namespace

TWindowsFigures MeasureWindows(int argc, char** argv, int games, int runs)
{
    // Declared first and so removed last, after the application and all that used the folder.
    QTemporaryDir scratch;
    const QString home = scratch.filePath(QStringLiteral("data"));
    // Applies only to settings objects made afterwards, so it comes before the application starts.
    // The user's own settings are left alone.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("config")));
    TApplication app(argc, argv);
    app.Initialize();

    TWindowsFigures f;
    f.Games = games;
    f.LoadBefore = LoadAverage();
    // The master copy. Scenes work on copies of it, and only its practice tables are rewritten
    // between them. The block below closes the writer before the file is first copied.
    const QString filled = scratch.filePath(QStringLiteral("filled.sqlite"));
    {
        // The game's own writer, one game at a time.
        THistory history(filled);
        std::mt19937 random(2029);
        const auto start = TClock::now();
        for (int i = 1; i <= games; ++i)
            if (!history.Add(RandomStoredGame(i, random)))
                throw std::runtime_error(history.Status().Problem.toStdString());
        f.FillSeconds = MsSince(start) / 1000;
    }

    // Nothing new, some new and all new. The limit keeps the tally in KeptPractice from going
    // below 0: with 6,000 games the cases are 0, 6,000 and 6,000.
    for (const int newGames : {0, std::min(10'000, games), games}) {
        TWindowsFigures::TPracticeCase c;
        c.NewGames = newGames;
        for (int run = 0; run < runs; ++run) {
            Sql(filled, KeptPractice(games, newGames, 300));
            PlaceHistory(filled, home);
            TScene scene(home);
            TMainForm& form = *scene.Form;
            const TBusyProbe busy;
            const auto start = TClock::now();
            Command(&form, [&form] { form.PracticeItem->trigger(); });
            // The window's pointer is tested first, as there may be no window until the command
            // has run.
            RunUntil([&form] { return form.PracticeWindow() && form.PracticeWindow()->Ready(); });
            c.ShownMs.push_back(MsSince(start));
            // Counted from the same start, so this time includes the time to show the window.
            RunUntil([&form] { return form.PracticeWindow()->CaughtUp(); });
            c.CaughtUpMs.push_back(MsSince(start));
            // Read after catching up, so the longest hold covers both the showing and the reading.
            c.BusyMs.push_back(busy.LongestMs());
            c.GapMs.push_back(busy.LongestGapMs());
        }
        f.Practice.push_back(c);
    }

    {
        // A much larger table than the 300 rows above, to show what its size does to the cost of
        // one answer.
        f.PracticeRows = 200'000;
        Sql(filled, KeptPractice(games, 0, f.PracticeRows));
        PlaceHistory(filled, home);
        TScene scene(home);
        TMainForm& form = *scene.Form;
        form.PracticeItem->trigger();
        RunUntil([&form] { return form.PracticeWindow() && form.PracticeWindow()->Ready(); });
        TPracticeWindow& window = *form.PracticeWindow();
        for (int i = 0; i < 3 * runs; ++i) {
            // click() runs its handlers before it returns, so the sample is the time the answer
            // holds the GUI thread. Going on to the next position is not timed.
            const auto start = TClock::now();
            window.ThrowButton->click();
            f.AnswerMs.push_back(MsSince(start));
            window.NextButton->click();
            QCoreApplication::processEvents();
        }
    }

    for (int run = 0; run < runs; ++run) {
        Sql(filled, KeptPractice(games, 0, 0));
        PlaceHistory(filled, home);
        TScene scene(home);
        TMainForm& form = *scene.Form;
        {
            // The probe lives only in this block, so reopening the window is measured by a fresh
            // one.
            const TBusyProbe busy;
            const auto start = TClock::now();
            Command(&form, [&form] { form.StatisticsItem->trigger(); });
            RunUntil([&form] { return form.StatisticsWindow() && form.StatisticsWindow()->isVisible(); });
            f.StatisticsShownMs.push_back(MsSince(start));
            // The window may be visible before its figures have arrived, hence two times from one
            // start.
            RunUntil([&form] { return form.StatisticsWindow()->Answered(); });
            f.StatisticsFiguresMs.push_back(MsSince(start));
            f.StatisticsBusyMs.push_back(busy.LongestMs());
            f.StatisticsGapMs.push_back(busy.LongestGapMs());
        }
        TStatisticsWindow& window = *form.StatisticsWindow();
        // Hidden, not destroyed: the reference is used again after the menu item has brought the
        // window back.
        window.hide();
        {
            const TBusyProbe busy;
            const auto start = TClock::now();
            Command(&form, [&form] { form.StatisticsItem->trigger(); });
            RunUntil([&window] { return window.isVisible() && window.Answered(); });
            f.StatisticsAgainMs.push_back(MsSince(start));
            f.StatisticsAgainBusyMs.push_back(busy.LongestMs());
        }

        QTableView* table = window.GamesTable;
        table->setFocus();
        // The newest game is row 0 and the oldest rows - 1, so 50,000 rows end at 49,999.
        const int rows = table->model()->rowCount();
        const auto press = [table](Qt::Key key) {
            Command(table, [table, key] {
                // sendEvent delivers before it returns, so the event can live on the stack of the
                // queued command.
                QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
                QCoreApplication::sendEvent(table, &event);
            });
        };
        // The newest game must be there before the jump is timed, or its loading would be counted
        // with the oldest one's.
        RunUntil([&window] { return window.ShownGame(0) != nullptr; });
        // Memory is read in the first run only, before later scenes in the same process can add to
        // it.
        if (run == 0)
            f.ResidentBeforeKiB = StatusKiB("self", "VmRSS");
        {
            const TBusyProbe busy;
            const auto start = TClock::now();
            press(Qt::Key_End);
            RunUntil([&window, rows] { return window.ShownGame(rows - 1) != nullptr; });
            f.OldestMs.push_back(MsSince(start));
            f.OldestBusyMs.push_back(busy.LongestMs());
        }
        if (run == 0) {
            f.ResidentAfterKiB = StatusKiB("self", "VmRSS");
            // Goes back and forth, waiting at both ends for the game to be there, so that memory
            // which grows with each trip would show in the third reading.
            for (int i = 0; i < 20; ++i) {
                press(Qt::Key_Home);
                RunUntil([&window] { return window.ShownGame(0) != nullptr; });
                press(Qt::Key_End);
                RunUntil([&window, rows] { return window.ShownGame(rows - 1) != nullptr; });
            }
            f.ResidentAfterManyKiB = StatusKiB("self", "VmRSS");

            // Games kept with the window closed, then open.
            THistoryThread& history = form.GameKeeper().History();
            const auto keepFive = [&form, &history] {
                // Work still under way is finished before the count is taken, so that it is not
                // put down to the five games.
                history.Settle(std::chrono::seconds(10));
                QCoreApplication::processEvents();
                const std::size_t before = history.Done();
                for (int i = 0; i < 5; ++i) {
                    // The same throws are scripted for each game, so the closed and the open case
                    // keep alike games.
                    form.CurrentGame.Dice.ScriptThrows({2, 4});
                    form.NewGameItem->trigger();
                    form.Step->click();
                    form.PartyBtn->click();
                }
                RunUntil([&form] { return form.GameKeeper().Waiting() == 0; });
                history.Settle(std::chrono::seconds(10));
                QCoreApplication::processEvents();
                // Handling the answers may have asked the history for more, so it is settled once
                // again before the second count.
                history.Settle(std::chrono::seconds(10));
                return history.Done() - before;
            };
            // Closed first, then open: the difference between the two counts is the work the open
            // window adds.
            window.hide();
            f.WorkClosed = keepFive();
            window.show();
            RunUntil([&window] { return window.Answered(); });
            f.WorkOpen = keepFive();
        }
    }
    f.LoadAfter = LoadAverage();
    return f;
}

void PrintWindows(const TWindowsFigures& f)
{
    std::printf("\nThe windows beside the game on a history of %d games kept one at a time by the game (%.1f s),\n"
                "driven through the game's window; load average %s before, %s after\n",
                f.Games, f.FillSeconds, f.LoadBefore.c_str(), f.LoadAfter.c_str());
    std::printf("  %-52s %9s %9s %9s %9s\n", "ms, medians of the runs", "shown", "all read", "GUI busy",
                "loop gap");
    for (const auto& c : f.Practice)
        std::printf("  Ctrl+P, practice kept, %6d new games              %9.1f %9.1f %9.1f %9.1f\n", c.NewGames,
                    Median(c.ShownMs), Median(c.CaughtUpMs), Median(c.BusyMs), Median(c.GapMs));
    std::printf("  Ctrl+T, the history not opened yet                     %9.1f %9.1f %9.1f %9.1f\n",
                Median(f.StatisticsShownMs), Median(f.StatisticsFiguresMs), Median(f.StatisticsBusyMs),
                Median(f.StatisticsGapMs));
    std::printf("  Ctrl+T again                                           %9s %9.1f %9.1f\n", "",
                Median(f.StatisticsAgainMs), Median(f.StatisticsAgainBusyMs));
    std::printf("  Ctrl+End in the list, to the oldest game shown         %9s %9.1f %9.1f\n", "", Median(f.OldestMs),
                Median(f.OldestBusyMs));
    std::printf("  one practice answer, %d rows in its table          %9.2f (slowest %.2f)\n", f.PracticeRows,
                Median(f.AnswerMs), Quantile(f.AnswerMs, 1));
    std::printf("  resident memory: %ld KiB before Ctrl+End, %ld after, %ld after 20 more ends\n", f.ResidentBeforeKiB,
                f.ResidentAfterKiB, f.ResidentAfterManyKiB);
    std::printf("  history's work for 5 games kept: %zu with the statistics closed, %zu open\n", f.WorkClosed,
                f.WorkOpen);
    // The worst of the medians, not the worst single sample: medians of 12, 30 and 8 ms give 30.
    // The gaps are printed above but have no part in the verdict, since other programs can
    // lengthen them.
    double busy = 0;
    for (const auto& c : f.Practice)
        busy = std::max(busy, Median(c.BusyMs));
    busy = std::max({busy, Median(f.StatisticsBusyMs), Median(f.StatisticsAgainBusyMs), Median(f.OldestBusyMs)});
    const auto verdict = [](bool met) { return met ? "PASS" : "FAIL"; };
    std::printf("  GUI never busy        %8.1f ms (target < %.0f ms)  %s\n", busy, BusyTargetMs, verdict(busy < BusyTargetMs));
    // Judged by its slowest sample, unlike the other targets here, which go by medians.
    std::printf("  one answer            %8.2f ms (target < %.0f ms)  %s\n", Quantile(f.AnswerMs, 1), AnswerTargetMs,
                verdict(Quantile(f.AnswerMs, 1) < AnswerTargetMs));
    const double statistics = Median(f.StatisticsAgainMs);
    std::printf("  statistics opened    %8.1f ms (target < %.0f ms)  %s\n", statistics, StatisticsTargetMs,
                verdict(statistics < StatisticsTargetMs));
    std::printf("  oldest game           %8.1f ms (target < %.0f ms)  %s\n", Median(f.OldestMs), OldestTargetMs,
                verdict(Median(f.OldestMs) < OldestTargetMs));
}
