#include "Game.h"

#include "WindowSystem.h"

#include <ctime>

TDice::TDice()
    : Value(0)
    , Generator(static_cast<std::mt19937::result_type>(std::time(nullptr)))
{
}

void TDice::Throw()
{
    if (!Scripted.empty()) {
        Value = Scripted.front();
        Scripted.pop_front();
        return;
    }
    Value = static_cast<std::int32_t>(Generator() % 6) + 1;
}

void TDice::ScriptThrows(std::initializer_list<std::int32_t> values)
{
    Scripted.insert(Scripted.end(), values);
}

TPlayer::TPlayer()
    : VictoryCount(0)
{
    ResetScores();
}

void TPlayer::ResetScores()
{
    SumScores = 0;
    CurrentScores = 0;
}

void TPlayer::SaveScores()
{
    SumScores += CurrentScores;
    CurrentScores = 0;
}

TGame::TGame()
    : PartnerActive(false)
    , GameCount(0)
{
}

void TGame::NewGame()
{
    ++GameCount;
    Player.ResetScores();
    Partner.ResetScores();
    Dice.Throw();
    PartnerActive = Dice.GetValue() > 3;
    NotifyMainWindow();
}

void TGame::PassStep()
{
    if (!PartnerActive) {
        Player.SaveScores();
        PartnerActive = true;
    } else {
        Partner.SaveScores();
        PartnerActive = false;
    }
    NotifyMainWindow();
}

bool TGame::IsGameOver() const
{
    return Player.SumScores + Player.CurrentScores > FinishScores - 1
        || Partner.SumScores + Partner.CurrentScores > FinishScores - 1;
}

// The window redraws itself from our state before this returns, so it must be
// the last step of every operation that changes the game.
void TGame::NotifyMainWindow() const
{
    winsys::SendMessageA(winsys::FindWindowA("TMainForm", "Zeradeza"), winsys::WM_USER, 0, 0);
}
