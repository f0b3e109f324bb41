#include "ScaledWindow.h"

#include "ButtonFit.h"
#include "FormLooks.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

TScaledWindow::TScaledWindow(QWidget& window, std::vector<int> percents)
    : Window(window), Form(&window), Percents(std::move(percents))
{
    FitLabels(&Window);
    FitButtonsToTheirTexts(&Window);
}

void TScaledWindow::Settle()
{
    SizeAtHundred = Window.size();
}

int TScaledWindow::Fitting(int wanted) const
{
    const QScreen* s = Window.screen();
    if (Percents.empty() || wanted <= *std::min_element(Percents.begin(), Percents.end()) || !s)
        return wanted;
    // The window manager's frame keeps its size at every scale.
    const QSize frame = Window.isVisible() ? Window.frameGeometry().size() - Window.size() : QSize(0, 0);
    return LargestFittingPercent(SizeAtHundred, s->availableGeometry().size() - frame, wanted, Percents);
}

void TScaledWindow::SetFactor(double factor)
{
    const QPoint centre = Window.frameGeometry().center();
    Form.SetFactor(factor);
    FitLabels(&Window);
    // The factor brought back the design's widths, too narrow for some languages.
    FitButtonsToTheirTexts(&Window);
    Window.layout()->invalidate();
    Window.layout()->activate();
    Window.adjustSize();
    // Grown or shrunk about its centre, and kept on the screen.
    if (const QScreen* s = Window.screen()) {
        const QRect area = s->availableGeometry();
        QRect frame = Window.frameGeometry();
        frame.moveCenter(centre);
        frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
        Window.move(frame.topLeft());
    }
}
