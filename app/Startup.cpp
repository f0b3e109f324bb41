#include "Startup.h"

#include "AboutBox.h"
#include "Application.h"
#include "MainForm.h"
#include "PngPixmap.h"
#include "Translations.h"

#include <QIcon>

int WinMain(TApplication& application)
{
    Q_INIT_RESOURCE(app);
    try {
        application.Initialize();
        InstallTranslations(application, SystemLanguage());
        application.setWindowIcon(QIcon(PngPixmap(QStringLiteral(":/app/icons/zeradeza-32.png"))));
        application.CreateForm(MainForm);
        application.CreateForm(AboutBox);
        return application.Run();
    } catch (const Exception& failure) {
        application.ShowException(failure);
        // The box is all a user sees; the status tells whoever started us.
        return 1;
    }
}
