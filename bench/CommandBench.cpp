#include "CommandBench.h"

#include "Application.h"
#include "MainForm.h"
#include "ProcStatus.h"

#include <turbojpeg.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Only the active side's button works; the other side's panel is disabled.
void Throw(TMainForm& form)
{
    (form.CurrentGame.PartnerActive ? form.Button1 : form.Step)->click();
}

void Pass(TMainForm& form)
{
    form.NextItem->trigger();
}

void NewGame(TMainForm& form)
{
    form.NewGameItem->trigger();
}

// What the game's picture load amounts to with nothing around it: the file
// read from disk afresh, then decoded to the same pixel layout with the same
// flags, through a decoder made once.
class TBareDecode
{
public:
    TBareDecode()
        : Decoder(tjInitDecompress())
    {
        if (!Decoder)
            throw std::runtime_error("cannot set up the TurboJPEG decoder");
    }
    ~TBareDecode() { tjDestroy(Decoder); }
    TBareDecode(const TBareDecode&) = delete;
    TBareDecode& operator=(const TBareDecode&) = delete;

    double Time()
    {
        const auto start = Clock::now();
        std::FILE* file = std::fopen("Pictures/3.jpg", "rb");
        if (!file)
            throw std::runtime_error("cannot open Pictures/3.jpg");
        std::vector<unsigned char> data;
        unsigned char chunk[16384];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            data.insert(data.end(), chunk, chunk + n);
        std::fclose(file);
        int width = 0;
        int height = 0;
        int subsampling = 0;
        int colorspace = 0;
        const auto size = static_cast<unsigned long>(data.size());
        if (tjDecompressHeader3(Decoder, data.data(), size, &width, &height, &subsampling, &colorspace) != 0)
            throw std::runtime_error("Pictures/3.jpg: " + std::string(tjGetErrorStr2(Decoder)));
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (tjDecompress2(Decoder, data.data(), size, pixels.data(), width, width * 4, height, TJPF_BGRX,
                          TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS)
            != 0)
            throw std::runtime_error("Pictures/3.jpg: " + std::string(tjGetErrorStr2(Decoder)));
        return Microseconds(start, Clock::now());
    }

private:
    tjhandle Decoder;
};

// Each command is followed by one bare decode, so that both meet the same
// load on the machine and the ratio holds even when it changes.
template <class Command>
TTimings Time(TMainForm& form, Command command, int runs, TBareDecode& bare, std::vector<double>& decode)
{
    for (int i = 0; i < runs / 20; ++i) {
        command(form);
        QCoreApplication::processEvents();
        bare.Time();
    }
    TTimings timings;
    timings.Handler.reserve(static_cast<size_t>(runs));
    timings.Repaint.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        command(form);
        const auto handled = Clock::now();
        QCoreApplication::processEvents();
        const auto painted = Clock::now();
        timings.Handler.push_back(Microseconds(start, handled));
        timings.Repaint.push_back(Microseconds(start, painted));
        decode.push_back(bare.Time());
    }
    return timings;
}

} // namespace

TCommandFigures MeasureCommands(int& argc, char** argv, int timedRuns, int memoryCommands,
                                const std::function<void()>& alsoMeasure)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.Initialize();
    TCommandFigures figures;
    // A win would otherwise stop at a message box.
    const TDialogRecorder recorder([&figures](const TDialogRecord&) { ++figures.Dialogs; });
    app.CreateForm(MainForm);
    if (!MainForm)
        throw std::runtime_error("the main window was not made");
    TMainForm& form = *MainForm;
    form.show();
    QCoreApplication::processEvents();

    // Memory first, from the state just after start-up: a mix of commands as
    // in play, each followed by the event-loop pass that paints it.
    figures.StartKiB = StatusKiB("self", "VmRSS");
    std::mt19937 pick(2026);
    std::discrete_distribution<int> kind({70, 25, 5});
    for (int i = 0; i < memoryCommands; ++i) {
        switch (kind(pick)) {
        case 0: Throw(form); break;
        case 1: Pass(form); break;
        default: NewGame(form); break;
        }
        QCoreApplication::processEvents();
    }
    figures.EndKiB = StatusKiB("self", "VmRSS");
    figures.MemoryCommands = memoryCommands;

    TBareDecode bare;
    figures.Throw = Time(form, Throw, timedRuns, bare, figures.Decode);
    figures.Pass = Time(form, Pass, timedRuns, bare, figures.Decode);
    figures.NewGame = Time(form, NewGame, timedRuns, bare, figures.Decode);
    if (alsoMeasure)
        alsoMeasure();
    return figures;
}
