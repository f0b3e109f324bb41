#include "Game.h"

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

TPosition TGame::Position() const
{
    return TPosition{Player.GetSumScores(), Partner.GetSumScores(), Side(Holder()).GetCurrentScores(), Holder()};
}

void TGame::NewGame()
{
    Leave();
    ++GameCount;
    Player.ResetScores();
    Partner.ResetScores();
    Dice.Throw();
    PartnerActive = Dice.GetValue() > 3;
    History.emplace_back(GameCount, Holder(), FinishScores);
    Notify(TGameChange::Changed);
}

void TGame::PassStep()
{
    LiveRecord().AddPass();
    HandOver();
}

void TGame::HandOver()
{
    if (!PartnerActive) {
        Player.SaveScores();
        PartnerActive = true;
    } else {
        Partner.SaveScores();
        PartnerActive = false;
    }
    Notify(TGameChange::Changed);
}

TThrowResult TGame::ThrowDice()
{
    TGameRecord& record = LiveRecord();
    TPlayer& side = Side(Holder());
    Dice.Throw();
    const std::int32_t value = Dice.GetValue();
    if (value == 1) {
        record.AddThrow(value);
        side.AddScores(-side.GetCurrentScores());
        HandOver();
        return TThrowResult::Wiped;
    }
    side.AddScores(value);
    record.AddThrow(value);
    if (IsGameOver()) {
        side.AddVictory();
        EndGame();
        NewGame();
        return TThrowResult::Won;
    }
    Notify(TGameChange::Changed);
    return TThrowResult::Added;
}

void TGame::GiveUp(TSide side)
{
    LiveRecord().AddGiveUp(side);
    Side(Opponent(side)).AddVictory();
    EndGame();
    NewGame();
}

void TGame::Leave()
{
    if (History.empty() || History.back().Outcome() != TOutcome::InPlay)
        return;
    History.back().Abandon();
    if (History.back().HasThrows())
        Notify(TGameChange::Ended);
}

void TGame::EndGame()
{
    // Where a position was set from outside the rules the record may not see
    // the end the live game saw; it has ended all the same.
    History.back().Abandon();
    Notify(TGameChange::Ended);
}

// The record of the game in play, brought in line with the live position
// first: whoever set the scores directly (a test, a replay tool) is followed.
TGameRecord& TGame::LiveRecord()
{
    if (History.empty() || History.back().Outcome() != TOutcome::InPlay)
        History.emplace_back(GameCount, Holder(), FinishScores);
    TGameRecord& record = History.back();
    const TPosition live = Position();
    if (record.Final() != live)
        record.AddArranged(live);
    return record;
}

bool TGame::IsGameOver() const
{
    return Player.SumScores + Player.CurrentScores > FinishScores - 1
        || Partner.SumScores + Partner.CurrentScores > FinishScores - 1;
}

// Whoever shows the game redraws it from our state before this returns, so it
// must be the last step of every operation that changes the game.
void TGame::Notify(TGameChange change) const
{
    if (Listener)
        Listener(change);
}
