#include "Application.h"

#include "ApplicationTitle.h"
#include "Dialogs.h"
#include "Fonts.h"
#include "FusionStyle.h"

#include <QFileInfo>
#include <QFont>
#include <QWidget>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

TApplication::~TApplication()
{
    // Later forms may refer to earlier ones, so they go first.
    for (auto it = Forms.crbegin(); it != Forms.crend(); ++it)
        delete *it;
}

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::Initialize()
{
    InstallFontSubstitutes();
    // The same look on every desktop: the layout is drawn to this style's measure.
    setStyle(new TFusionStyle);
    // Menus and message boxes in the windows' own face, so no second family
    // has to be loaded.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    setDesktopFileName(QStringLiteral("org.zeradeza.Zeradeza"));
    // Preferences are kept under this name; without one Qt will not write them.
    setOrganizationName(QStringLiteral("Zeradeza"));
}

void TApplication::Adopt(QWidget* form)
{
    Forms.append(form);
    if (!Main)
        Main = form;
    else
        form->setAttribute(Qt::WA_QuitOnClose, false);
}

int TApplication::Run()
{
    if (!Main)
        return 0;
    Main->show();
    return exec();
}

void TApplication::ShowException(const Exception& failure)
{
    ::ShowException(failure);
}

QString TApplication::Title() const
{
    return ApplicationTitle();
}
