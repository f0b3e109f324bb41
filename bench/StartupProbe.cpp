/*
 * Times how long a program takes from being spawned to having its titled window mapped, and reads
 * its peak memory, by listening to the X root window. The constructor opens the connection and
 * subscribes to the root's events, which has to come before a program is spawned or its mapping
 * would go unseen. Run spawns one program, picks its window out of the MapNotify events by process
 * id and title, lets it settle, and leaves the killing to TChild. CompareStartups takes one probe
 * through uncounted starts first, the game leading because the minimal program needs its window
 * size, and then through the counted rounds.
 */
#include "StartupProbe.h"

#include "ProcStatus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double NowMs()
{
    // The monotonic clock does not jump when the time of day is set, so the difference of two
    // readings is a duration. 2 s and 500,000 ns give 2000.5.
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A window may be gone by the time we ask about it; that is no error here.
int IgnoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores this value. Its default handler would end the whole process.
    return 0;
}

// Kills the child however Run leaves, so that no program outlives the probe.
class TChild
{
public:
    explicit TChild(pid_t pid) : Pid(pid) {}
    ~TChild()
    {
        ::kill(Pid, SIGKILL);
        // Waiting collects the killed child's status, so that no zombie stays behind between runs.
        int status = 0;
        ::waitpid(Pid, &status, 0);
    }
    // A copy would kill and wait for the same process a second time.
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    bool Running() const
    {
        int status = 0;
        // With WNOHANG the answer is 0 while the child has not ended.
        return ::waitpid(Pid, &status, WNOHANG) == 0;
    }

    const pid_t Pid;
};

} // namespace

struct TStartupProbe::TDisplay
{
    ::Display* Connection = nullptr;
    Window Root = 0;
    Atom NetWmName = 0;
    Atom NetWmPid = 0;
    Atom Utf8String = 0;
    Atom WindowType = 0;
    Atom TypeNormal = 0;

    // The length of 1024 counts 32-bit units, so at most 4096 bytes are read. A property that is
    // missing or of another type gives an empty string.
    std::string Property(Window window, Atom property, Atom type) const
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string value;
        if (XGetWindowProperty(Connection, window, property, 0, 1024, False, type, &actualType, &format, &count,
                               &after, &data)
                == Success
            && data) {
            value.assign(reinterpret_cast<const char*>(data), count * static_cast<unsigned long>(format / 8));
        }
        // Xlib allocated the buffer, so it is freed even when its content was not wanted.
        if (data)
            XFree(data);
        return value;
    }

    // The first item of a 32-bit property, or -1 when it is missing or of another type. A process
    // id is positive, so -1 never matches the child.
    long Cardinal(Window window, Atom property, Atom type) const
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        long value = -1;
        if (XGetWindowProperty(Connection, window, property, 0, 1, False, type, &actualType, &format, &count,
                               &after, &data)
                == Success
            && data && count == 1 && format == 32) {
            value = *reinterpret_cast<const long*>(data); // Xlib hands 32-bit items back as longs
        }
        if (data)
            XFree(data);
        return value;
    }

    std::string Title(Window window) const
    {
        std::string title = Property(window, NetWmName, Utf8String);
        // Falls back on the older name for windows that set no UTF-8 one.
        if (title.empty())
            title = Property(window, XA_WM_NAME, AnyPropertyType);
        return title;
    }
};

TStartupProbe::TStartupProbe()
    : Display(new TDisplay)
{
    Display->Connection = XOpenDisplay(nullptr);
    if (!Display->Connection) {
        // The destructor does not run for a constructor that throws, so this is freed by hand.
        delete Display;
        throw std::runtime_error("cannot open the X display; run under xvfb-run");
    }
    // The handler serves the whole process, not just this connection.
    XSetErrorHandler(IgnoreErrors);
    ::Display* x = Display->Connection;
    Display->Root = DefaultRootWindow(x);
    Display->NetWmName = XInternAtom(x, "_NET_WM_NAME", False);
    Display->NetWmPid = XInternAtom(x, "_NET_WM_PID", False);
    Display->Utf8String = XInternAtom(x, "UTF8_STRING", False);
    Display->WindowType = XInternAtom(x, "_NET_WM_WINDOW_TYPE", False);
    Display->TypeNormal = XInternAtom(x, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    // With no window manager, top-level windows are the root's children and
    // their mapping is reported to whoever watches the root's substructure.
    XSelectInput(x, Display->Root, SubstructureNotifyMask);
    XSync(x, False);
}

TStartupProbe::~TStartupProbe()
{
    XCloseDisplay(Display->Connection);
    delete Display;
}

TStartupSample TStartupProbe::Run(const std::vector<std::string>& command, const std::string& title, int settleMs)
{
    ::Display* x = Display->Connection;
    XSync(x, True); // drops what the previous run left queued

    const std::string& program = command.front();
    // The argument array wants writable characters, so it points into this copy, which must
    // outlive the spawn.
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const double start = NowMs();
    // No search along PATH is made, so the program is given as a path. The error is returned, not
    // left in errno.
    const int error = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    const TChild child(pid);

    TStartupSample sample;
    const double deadline = start + 20'000;
    Window shown = 0;
    while (!shown) {
        // Xlib may already have read events into its own queue, where poll would not see them, so
        // the queue is emptied before sleeping.
        while (!shown && XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type != MapNotify)
                continue;
            const Window window = event.xmap.window;
            if (Display->Cardinal(window, Display->NetWmPid, XA_CARDINAL) == pid && Display->Title(window) == title) {
                sample.ShownMs = NowMs() - start;
                shown = window;
            }
        }
        if (shown)
            break;
        const double left = deadline - NowMs();
        if (left <= 0)
            throw std::runtime_error(program + " showed no window titled \"" + title + "\" within 20 s");
        if (!child.Running())
            throw std::runtime_error(program + " quit before showing its window");
        // Sleeps 100 ms at most, so that a dead child or the deadline is noticed. Near the end a
        // millisecond is added: 0.4 ms left gives a wait of 1 ms, not a spin with 0.
        pollfd connection {ConnectionNumber(x), POLLIN, 0};
        ::poll(&connection, 1, static_cast<int>(left < 100 ? left + 1 : 100));
    }

    // A window without the type property reads as -1 and is turned down as well.
    if (Display->Cardinal(shown, Display->WindowType, XA_ATOM) != static_cast<long>(Display->TypeNormal))
        throw std::runtime_error(program + " showed a box, not its main window");
    XWindowAttributes attributes {};
    if (XGetWindowAttributes(x, shown, &attributes)) {
        sample.Width = attributes.width;
        sample.Height = attributes.height;
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    if (!child.Running())
        throw std::runtime_error(program + " quit after showing its window");
    // Has to be read before the child goes out of scope and is killed.
    sample.PeakKiB = StatusKiB(std::to_string(pid), "VmHWM");
    return sample;
}

TStartupComparison CompareStartups(const std::string& game, const std::string& minimal, int runs, int settleMs)
{
    TStartupProbe probe;
    const TStartupSample first = probe.Run({game}, "Zeradeza", settleMs);
    // A game window of 640 by 480 is passed on as "640x480".
    const std::vector<std::string> minimalCommand {
        minimal, std::to_string(first.Width) + 'x' + std::to_string(first.Height)};
    std::vector<std::string> textCommand = minimalCommand;
    textCommand.push_back("text");
    probe.Run(textCommand, "Minimal", settleMs);
    probe.Run(minimalCommand, "Minimal", settleMs);

    TStartupComparison result;
    for (int i = 0; i < runs; ++i) {
        // The game and its yardstick each go first every other round, so
        // neither always meets a cache the other has just warmed.
        if (i % 2 == 0) {
            result.Game.push_back(probe.Run({game}, "Zeradeza", settleMs));
            result.MinimalWithText.push_back(probe.Run(textCommand, "Minimal", settleMs));
        } else {
            result.MinimalWithText.push_back(probe.Run(textCommand, "Minimal", settleMs));
            result.Game.push_back(probe.Run({game}, "Zeradeza", settleMs));
        }
        result.Minimal.push_back(probe.Run(minimalCommand, "Minimal", settleMs));
    }
    return result;
}
