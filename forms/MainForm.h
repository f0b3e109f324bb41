#pragma once

#include "Game.h"
#include "GameInPlay.h"
#include "JPEGImage.h"
#include "ScaledForm.h"
#include "SideWindows.h"
#include "ui_MainForm.h"

#include <QMainWindow>


#include <array>
#include <memory>
#include <optional>

class QMenu;
class TKeepWarning;

// The game's one working window: both sides' scores, whose turn it is, the
// game number, the tally of wins and the die, and every command.
class TMainForm : public QMainWindow, public Ui::TMainForm
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* owner = nullptr);

    TGame CurrentGame;

    void StepClick(QObject* sender);
    void PartnerStepClick(QObject* sender);
    void NewGameItemBtnClick(QObject* sender);
    void PartyBtnClick(QObject* sender);
    void GameExitItemClick(QObject* sender);
    void ClearImageBtnClick(QObject* sender);
    void AboutClick(QObject* sender);
    void ComputerPartnerItemClick(QObject* sender);
    void HintItemClick(QObject* sender);
    void RulesItemClick(QObject* sender);
    void ReviewItemClick(QObject* sender);
    void StatisticsItemClick(QObject* sender);
    void PracticeItemClick(QObject* sender);
    void StrategyItemClick(QObject* sender);
    void StrengthItemClick(QObject* sender);
    void ParametersItemClick(QObject* sender);

    // The choices of Игра → Параметры in force.
    const TParameters& Parameters() const { return Play.Parameters(); }
    // The scale the windows are drawn at, in per cent: the one chosen, or
    // the largest that fits the screen.
    int ScalePercent() const;

    // The computer's side of the game, when it plays the Partner.
    TComputerPartner& ComputerPartner() { return Play.Computer(); }
    // Keeps every game that ends in the history of games.
    TGameKeeper& GameKeeper() { return Play.Keeper(); }
    // The windows beside the game, each null until it is first opened.
    TReviewWindow* ReviewWindow() const { return Beside.Review(); }
    TStatisticsWindow* StatisticsWindow() const { return Beside.Statistics(); }
    TPracticeWindow* PracticeWindow() const { return Beside.Practice(); }
    TStrategyWindow* StrategyWindow() const { return Beside.Strategy(); }
    // What a window beside the game must leave in sight, in screen
    // coordinates: the die and the controls of the side that holds it.
    QRect InSight() const;

public slots:
    // Opens (or raises) the review window on a game kept from an earlier run,
    // listed under `label` and chosen; picking this run's game in play follows
    // it again.
    void ShowStoredGameReview(const TGameRecord& record, const QString& label);

signals:
    // The display has just been brought in line with the game.
    void Refreshed();
    // A game has ended (won, given up, or left after a throw): the last of
    // CurrentGame.Records(), before the next game begins.
    void GameEnded();

protected:
    // Routes the refresh message to UpdateDisplay.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildView();
    void ScaleToDesign();
    void FixWindowFrame();
    void SetGlyphs();
    void SetPalettes();
    void BuildContextMenu();
    void ConnectPlay();
    void BindCommands();
    void BindKeys();
    void ListenToGame();
    void BindComputer();
    void ShowKeptChoices();
    void Begin();
    void UpdateDisplay();
    void ShowDice();
    void ShowBlankDice();
    void LoadPicture(const QString& path, const QString& spokenFace);
    void ShowHint(const TStrategy& strategy);
    const TGameRecord& JustEnded() const;
    std::array<QAction*, 3> StrengthItems() const;
    void LockPartnerControls(bool lock);
    void ApplyScale();
    int FittingPercent(int wanted) const;

    std::unique_ptr<TJPEGImage> PictureObject;
    QMenu* PopupMenu = nullptr;
    TKeepWarning* KeepWarning = nullptr;
    // The computer, the solver, the keeper of ended games and the kept choices.
    TGameInPlay Play;
    // After the game in play, so its windows go first.
    TSideWindows Beside;
    QPalette RefusedButton;
    QPalette UsualButton;
    std::optional<TScaledForm> Scaling;
    QSize SizeAtHundred;
    // The face on the die, 0 blank, and the blank picture that shows a face
    // thrown again.
    int ShownFace = 0;
    QImage BlankPicture;
};

extern TMainForm* MainForm;
