#include "SideWindows.h"

#include "Game.h"
#include "GameInPlay.h"
#include "PracticeWindow.h"
#include "ReviewWindow.h"
#include "StatisticsWindow.h"
#include "StrategyWindow.h"
#include "WindowPlace.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace {

// Minimised too, the window comes back to the front.
void BringForward(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TSideWindows::TSideWindows(QWidget& gameWindow, const TGame& game, TGameInPlay& play, std::function<QRect()> inSight)
    : GameWindow(gameWindow), Game(game), Play(play), InSight(std::move(inSight))
{
}

TSideWindows::~TSideWindows()
{
    // The statistics and practice windows read the keeper's history; the
    // strategy window may be reading the solver's strategy.
    delete StatisticsWindow;
    delete PracticeWindow;
    delete StrategyWindow;
}

TStatisticsWindow* TSideWindows::Statistics() const
{
    return StatisticsWindow;
}

TPracticeWindow* TSideWindows::Practice() const
{
    return PracticeWindow;
}

void TSideWindows::Place(QWidget& window, const QString& name)
{
    new TWindowPlace(window, GameWindow, name, InSight, [this, &window] {
        std::vector<const QWidget*> others;
        for (const QWidget* other : {static_cast<QWidget*>(ReviewWindow), static_cast<QWidget*>(StatisticsWindow),
                                     static_cast<QWidget*>(PracticeWindow), static_cast<QWidget*>(StrategyWindow)})
            if (other && other != &window)
                others.push_back(other);
        return others;
    });
}

TReviewWindow& TSideWindows::OpenReview()
{
    if (!ReviewWindow) {
        ReviewWindow = new TReviewWindow(Game, Play.Solver(), &GameWindow);
        Place(*ReviewWindow, QStringLiteral("Review"));
    }
    BringForward(ReviewWindow);
    return *ReviewWindow;
}

void TSideWindows::ShowStoredGameReview(const TGameRecord& record, const QString& label)
{
    OpenReview().ShowStored(record, label);
}

void TSideWindows::OpenStatistics()
{
    if (!StatisticsWindow) {
        StatisticsWindow = new TStatisticsWindow(Play.Keeper().History(), &GameWindow);
        connect(StatisticsWindow, &TStatisticsWindow::ReviewWanted, this, &TSideWindows::ShowStoredGameReview);
        // A closed window reads nothing; it reads what it shows as it opens.
        connect(&Play.Keeper(), &TGameKeeper::Stored, StatisticsWindow, &TStatisticsWindow::Reload);
        Place(*StatisticsWindow, QStringLiteral("Statistics"));
    } else if (StatisticsWindow->isVisible()) {
        StatisticsWindow->Reload();
    }
    ClearingResetsPractice();
    BringForward(StatisticsWindow);
}

void TSideWindows::OpenPractice()
{
    if (!PracticeWindow) {
        PracticeWindow = new TPracticeWindow(Play.Keeper(), Play.Solver(), Game, Play.Computer(), &GameWindow);
        Place(*PracticeWindow, QStringLiteral("Practice"));
    }
    ClearingResetsPractice();
    BringForward(PracticeWindow);
}

// The practice is made of the kept games: a history cleared leaves none.
void TSideWindows::ClearingResetsPractice()
{
    if (StatisticsWindow && PracticeWindow)
        connect(StatisticsWindow, &TStatisticsWindow::Cleared, PracticeWindow, &TPracticeWindow::Reset,
                Qt::UniqueConnection);
}

void TSideWindows::OpenStrategy()
{
    if (!StrategyWindow) {
        StrategyWindow = new TStrategyWindow(Game, Play.Solver(), &GameWindow);
        Place(*StrategyWindow, QStringLiteral("Strategy"));
    }
    BringForward(StrategyWindow);
}

void TSideWindows::Refreshed()
{
    if (ReviewWindow)
        ReviewWindow->Refresh();
    if (StrategyWindow)
        StrategyWindow->Refresh();
}
