#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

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

class TGame
{
public:
    TGame();

    void NewGame();
    void PassStep();
    bool IsGameOver() const;
    std::int8_t IsPartnerActive() const { return PartnerActive ? 1 : 0; }
    std::int32_t GetGameCount() const { return GameCount; }

    bool PartnerActive;
    std::int32_t GameCount;
    TPlayer Player;
    TPlayer Partner;
    TDice Dice;

private:
    void NotifyMainWindow() const;
};
