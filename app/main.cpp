#include "Application.h"
#include "PicturesFolder.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetPicturesFolder(ChoosePicturesFolder());
    return WinMain(application);
}
