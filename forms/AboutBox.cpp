#include "AboutBox.h"

#include "PngPixmap.h"

#include <QScreen>
#include <QStyle>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                         | Qt::WindowCloseButtonHint)
{
    Q_INIT_RESOURCE(forms);
    // The .ui holds the client area only: the window is 306 x 175 with a
    // sizeable frame of 4 pixels a side and a 19-pixel caption, which the
    // window manager draws.
    setupUi(this);
    // Not in the .ui: uic would load it by file name, asking every image
    // plugin first.
    Image->setPixmap(PngPixmap(QStringLiteral(":/forms/about/beachball.png")));
    Scaling.emplace(this);
    Centre();
}

void TAboutBox::SetScale(double factor)
{
    if (factor == Scaling->Factor())
        return;
    Scaling->SetFactor(factor);
    Centre();
}

void TAboutBox::Centre()
{
    if (const QScreen* s = screen())
        setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(),
                                        s->availableGeometry()));
}

TAboutBox::~TAboutBox()
{
    // The main window looks here before opening the box.
    if (AboutBox == this)
        AboutBox = nullptr;
}
