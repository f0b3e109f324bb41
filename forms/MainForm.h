#pragma once

#include "Game.h"
#include "GameInPlay.h"
#include "JPEGImage.h"
#include "ScaledWindow.h"
#include "SideWindows.h"
#include "ui_MainForm.h"

#include <QMainWindow>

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
    // The windows beside the game, and each of them, null until it is first opened.
    TSideWindows& SideWindows() { return Beside; }
    TReviewWindow* ReviewWindow() const { return Beside.Review(); }
    TStatisticsWindow* StatisticsWindow() const { return Beside.Statistics(); }
    TPracticeWindow* PracticeWindow() const { return Beside.Practice(); }
    TStrategyWindow* StrategyWindow() const { return Beside.Strategy(); }
    // What a window beside the game must leave in sight, in screen
    // coordinates: the die and the controls of the side that holds it.
    QRect InSight() const;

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
    // The menu's items are in the order of TStrength.
    QAction* StrengthItem(TStrength strength) const { return StrengthGroup->actions().at(static_cast<int>(strength)); }
    void LockPartnerControls(bool lock);
    void ApplyScale();

    std::unique_ptr<TJPEGImage> PictureObject;
    QMenu* PopupMenu = nullptr;
    TKeepWarning* KeepWarning = nullptr;
    // The computer, the solver, the keeper of ended games and the kept choices.
    TGameInPlay Play;
    // After the game in play, so its windows go first.
    TSideWindows Beside;
    QPalette RefusedButton;
    QPalette UsualButton;
    std::optional<TScaledWindow> Scaling;
    // The face on the die, 0 blank, and the blank picture that shows a face
    // thrown again.
    int ShownFace = 0;
    QImage BlankPicture;
};

extern TMainForm* MainForm;
