#pragma once

#include "GameRecord.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

// The points, banked plus the running turn, that end a game.
constexpr std::int32_t FinishScores = 120;

class TDice
{
public:
    TDice();

    void Throw();
    std::int32_t GetValue() const { return Value; }

    // Lets a test decide the next throws; the game itself never calls it.
    void ScriptThrows(std::initializer_list<std::int32_t> values);

    std::int32_t Value;

private:
    std::mt19937 Generator;
    std::deque<std::int32_t> Scripted;
};

class TPlayer
{
public:
    TPlayer();

    void ResetScores();
    void AddScores(std::int32_t n) { CurrentScores += n; }
    void SaveScores();
    void AddVictory() { ++VictoryCount; }

    std::int32_t GetCurrentScores() const { return CurrentScores; }
    std::int32_t GetSumScores() const { return SumScores; }
    std::int32_t GetVictoryCount() const { return VictoryCount; }

    std::int32_t CurrentScores;
    std::int32_t SumScores;
    std::int32_t VictoryCount;
};

// What a listener of the game is told.
enum class TGameChange
{
    // The state has settled after a command: time to show it.
    Changed,
    // A game has just ended (won, given up, or left after a throw); it is the
    // last of Records(), and the next game has not begun yet.
    Ended,
};

enum class TThrowResult { Added, Wiped, Won };

// The game with all its rules: every command is applied here, and whoever
// shows the game listens for the changes.
class TGame
{
public:
    using TListener = std::function<void(TGameChange)>;

    TGame();

    // Leaves the game in play and begins the next, the starting side drawn by a throw.
    void NewGame();
    // The side holding the die banks its turn and hands the die over.
    void PassStep();
    // The side holding the die throws: a 1 wipes the turn and hands the die
    // over; reaching the goal wins, counts the victory and begins a new game.
    TThrowResult ThrowDice();
    // The side gives the game up, whoever holds the die; the other side wins
    // and a new game begins.
    void GiveUp(TSide side);
    // Leaves the game in play unfinished (a new game, or the program closing);
    // it is told as ended when someone threw in it.
    void Leave();

    bool IsGameOver() const;
    std::int8_t IsPartnerActive() const { return PartnerActive ? 1 : 0; }
    std::int32_t GetGameCount() const { return GameCount; }
    TSide Holder() const { return PartnerActive ? TSide::Partner : TSide::Player; }
    TPlayer& Side(TSide side) { return side == TSide::Player ? Player : Partner; }
    const TPlayer& Side(TSide side) const { return side == TSide::Player ? Player : Partner; }
    TPosition Position() const;

    // Every game of this run, the one in play last.
    const std::vector<TGameRecord>& Records() const { return History; }

    void SetListener(TListener listener) { Listener = std::move(listener); }

    bool PartnerActive;
    std::int32_t GameCount;
    TPlayer Player;
    TPlayer Partner;
    TDice Dice;

private:
    void HandOver();
    void EndGame();
    TGameRecord& LiveRecord();
    void Notify(TGameChange change) const;

    std::vector<TGameRecord> History;
    TListener Listener;
};
