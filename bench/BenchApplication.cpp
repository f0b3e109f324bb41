/*
 * Makes an application object unless one already exists, choosing the off-screen platform first.
 */
#include "BenchApplication.h"

TBenchApplication::TBenchApplication(bool offScreen)
{
    if (QCoreApplication::instance())
        return;
    if (offScreen || qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App.emplace(Argc, Argv);
}
