#include "ComputerPartner.h"

#include "Application.h"
#include "MainForm.h"
#include "StrategySolver.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Another window's modal loop, or an open menu, holds the game still.
bool SomethingElseHasTheUser()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

} // namespace

TComputerPartner::TComputerPartner(TMainForm& form, TStrategySolver& solver)
    : QObject(&form), Form(form), Solver(solver)
{
    Timer.setSingleShot(true);
    Timer.setInterval(600ms);
    connect(&Timer, &QTimer::timeout, this, &TComputerPartner::Step);
    connect(&Form, &TMainForm::Refreshed, this, &TComputerPartner::Refreshed);
    connect(&Solver, &TStrategySolver::Ready, this, &TComputerPartner::Refreshed);
}

void TComputerPartner::SetOn(bool on)
{
    On = on;
    Refreshed();
}

void TComputerPartner::Refreshed()
{
    const bool computersTurn = On && Form.CurrentGame.PartnerActive;
    LockPartnerControls(computersTurn);
    // A step that was pending is dropped: the next one counts from this refresh.
    if (computersTurn)
        Timer.start();
    else
        Timer.stop();
}

void TComputerPartner::Step()
{
    // A closed window has left the game.
    if (!On || !Form.CurrentGame.PartnerActive || !Form.isVisible())
        return;
    if (SomethingElseHasTheUser()) {
        Timer.start();
        return;
    }
    const TStrategy* strategy = Solver.Strategy();
    if (!strategy) {
        Solver.Request(); // Ready brings us back
        return;
    }
    const TGame& game = Form.CurrentGame;
    bool throwDie = true;
    try {
        throwDie = strategy->ShouldThrow(game.Partner.GetSumScores(), game.Player.GetSumScores(),
                                         game.Partner.GetCurrentScores());
    } catch (const std::logic_error&) {
        // Only a position no game reaches lies outside the table; throwing is
        // always a legal move.
    }
    if (throwDie)
        TApplication::Guard([this] { Form.StepClick(nullptr); });
    else
        TApplication::Guard([this] { Form.PartnerStepClick(nullptr); });
}

void TComputerPartner::LockPartnerControls(bool lock)
{
    // Most refreshes leave the die where it was; repainting the controls for
    // nothing would cost every command.
    if (lock == Locked)
        return;
    Locked = lock;
    for (QAction* action : {Form.UseDiceItem, Form.NextItem})
        action->setEnabled(!lock);
    Form.StepItemBtn->setEnabled(!lock);
    for (QPushButton* button : {Form.Button1, Form.PartnerStep}) {
        button->setEnabled(!lock);
        // The panel draws its disabled children as enabled; these two should
        // look refused while the computer has them. Every colour counts as set,
        // or the panel's would still show through.
        QPalette refused;
        if (lock) {
            refused = QApplication::palette(button);
            refused.setResolveMask(~QPalette::ResolveMask(0));
        }
        button->setPalette(refused);
    }
}
