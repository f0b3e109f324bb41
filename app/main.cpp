#include "Application.h"
#include "CommandLine.h"
#include "PicturesFolder.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    // Help, the version and a mistyped option need no display.
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;
    TApplication application(argc, argv);
    application.SetPicturesFolder(ChoosePicturesFolder());
    return WinMain(application);
}
