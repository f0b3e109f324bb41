#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;
class TGame;
class TGameInPlay;
class TGameRecord;
class TPracticeWindow;
class TReviewWindow;
class TStatisticsWindow;
class TStrategyWindow;

// The windows beside the game: the review, the statistics, the practice and
// the strategy. Each is built the first time it is asked for, so start-up
// never pays for it, and placed where the person left it or else beside the
// game and clear of the others, always where the die and the controls of the
// side that holds it stay in sight.
class TSideWindows : public QObject
{
    Q_OBJECT
public:
    // `inSight` says, in screen coordinates, what a window must leave uncovered.
    TSideWindows(QWidget& gameWindow, const TGame& game, TGameInPlay& play, std::function<QRect()> inSight);
    // The windows that read the history or the strategy go before the game in play does.
    ~TSideWindows() override;

    // Each null until its window is first opened.
    TReviewWindow* Review() const { return ReviewWindow; }
    TStatisticsWindow* Statistics() const;
    TPracticeWindow* Practice() const;
    TStrategyWindow* Strategy() const { return StrategyWindow; }

    // Each opens its window, or brings it back from wherever the person left it.
    TReviewWindow& OpenReview();
    void OpenStatistics();
    void OpenPractice();
    void OpenStrategy();
    // The review of a game kept from an earlier run, listed under `label`.
    void ShowStoredGameReview(const TGameRecord& record, const QString& label);

    // The game's display has just been brought in line with the game.
    void Refreshed();

private:
    void Place(QWidget& window, const QString& name);
    void ClearingResetsPractice();

    QWidget& GameWindow;
    const TGame& Game;
    TGameInPlay& Play;
    std::function<QRect()> InSight;
    TReviewWindow* ReviewWindow = nullptr;
    QPointer<TStatisticsWindow> StatisticsWindow;
    QPointer<TPracticeWindow> PracticeWindow;
    TStrategyWindow* StrategyWindow = nullptr;
};
