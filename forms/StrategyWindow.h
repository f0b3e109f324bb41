#pragma once

#include "PassRule.h"
#include "StrategyMap.h"
#include "ui_StrategyWindow.h"

#include <QFutureWatcher>
#include <QWidget>

#include <utility>

class TGame;
class TStrategySolver;

// The sentence under the map for one cell: what perfect play does there and
// the mover's chance at the start of the turn.
QString PositionText(std::int32_t own, std::int32_t other, const TMapCell& cell);
// The rule in words with its exact chance against perfect play, and the
// chance of passing at `mark` for comparison.
QString RuleText(const TPassRule& rule, double ruleChance, std::int32_t mark, double markChance);

// The perfect strategy as a map, the position of the game in play on it, and
// the rule of three numbers to carry away. It follows the game while open.
class TStrategyWindow : public QWidget, public Ui::TStrategyWindow
{
    Q_OBJECT
public:
    TStrategyWindow(const TGame& game, TStrategySolver& solver, QWidget* owner);
    // Waits for the rule's chances still being worked out: they read the strategy.
    ~TStrategyWindow() override;

    // Moves the live mark to the side holding the die; cheap, so it runs on every refresh.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Solved();
    void ShowCursor(std::int32_t own, std::int32_t other);
    QPoint LivePosition() const;

    const TGame& Game;
    TStrategySolver& Solver;
    // The rule's chance and passing at 20's, against perfect play.
    QFutureWatcher<std::pair<double, double>> RuleChances;
};
