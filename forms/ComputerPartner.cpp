#include "ComputerPartner.h"

#include "Application.h"
#include "MainForm.h"
#include "StrategySolver.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// The style keeps its pictures of a control by its palette's key, and a widget
// given a palette with any colour left to inherit gets a copy with a key never
// seen before: new pictures at every change. A palette that sets every colour
// is taken as it is, key and all, and also hides the panel's colours.
QPalette EveryColourSet(QPalette palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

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
    // The panel draws its disabled children as enabled; the Partner's buttons
    // should look refused while the computer has them.
    Refused = EveryColourSet(QApplication::palette(Form.Button1));
    Usual = EveryColourSet(Form.Button1->palette());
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
        button->setPalette(lock ? Refused : Usual);
    }
}
