#include "MainForm.h"

#include "AboutBox.h"
#include "Application.h"
#include "ComputerLabel.h"
#include "ComputerPartner.h"
#include "Dialogs.h"
#include "FormLooks.h"
#include "FormMenu.h"
#include "GameEndText.h"
#include "GameKeeper.h"
#include "Glyph.h"
#include "HintText.h"
#include "KeepWarning.h"
#include "MenuBarKeys.h"
#include "ParametersDialog.h"
#include "RulesBox.h"
#include "WindowSystem.h"

#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include <chrono>

TMainForm* MainForm = nullptr;

using namespace std::chrono_literals;

namespace {

QString PicturePath(const QString& fileName)
{
    return QDir::toNativeSeparators(TApplication::Instance()->PicturesFolder() + QLatin1Char('/') + fileName);
}

} // namespace

TMainForm::TMainForm(QWidget* owner)
    : QMainWindow(owner), Play(CurrentGame), Beside(*this, CurrentGame, Play, [this] { return InSight(); })
{
    BuildView();
    ConnectPlay();
    Begin();
}

void TMainForm::BuildView()
{
    Q_INIT_RESOURCE(forms);
    setupUi(this);
    // Every position, size and font of the layout at the scale the screen asks
    // for; labels and buttons then fitted to their texts in this language.
    Scaling.emplace(*this, std::vector<int>(ScalePercents.begin(), ScalePercents.end()));
    FixWindowFrame();
    SetGlyphs();
    SetPalettes();
    BuildContextMenu();
}

// A window of fixed size with no maximise button, centred on the screen.
void TMainForm::FixWindowFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // The tool bar lays out its buttons itself; settle them before the first show.
    ToolBar->layout()->activate();
    Scaling->Settle();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TMainForm::SetGlyphs()
{
    GameExitItemBtn->setIcon(GlyphIcon(QStringLiteral(":/forms/glyphs/door.png")));
    NewGameItemBtn->setIcon(GlyphIcon(QStringLiteral(":/forms/glyphs/phone.png")));
    StepItemBtn->setIcon(GlyphIcon(QStringLiteral(":/forms/glyphs/hand.png")));
}

void TMainForm::SetPalettes()
{
    DrawDisabledAsEnabled(PlayerGroupBox);
    DrawDisabledAsEnabled(PartnerGroupBox);
    // The panel draws its disabled children as enabled; the Partner's buttons
    // should look refused while the computer has them.
    RefusedButton = EveryColourSet(QApplication::palette(Button1));
    UsualButton = EveryColourSet(Button1->palette());
}

void TMainForm::BuildContextMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(About);
    UseFormMenu(*this, *centralwidget, *PopupMenu);
}

void TMainForm::ConnectPlay()
{
    BindCommands();
    BindKeys();
    ListenToGame();
    BindComputer();
    connect(this, &TMainForm::Refreshed, &Beside, &TSideWindows::Refreshed);
    connect(&Play, &TGameInPlay::HintReady, this, [this](const TStrategy& strategy) {
        TApplication::Guard([&] { ShowMessage(HintText(strategy, CurrentGame)); });
    });
    ShowKeptChoices();
    KeepWarning = new TKeepWarning(Play.Keeper(), this);
    connect(this, &TMainForm::GameEnded, &Play.Keeper(), &TGameKeeper::GameEnded);
}

void TMainForm::Begin()
{
    PictureObject = TJPEGImage::Create();
    if (!PictureObject) {
        ShowMessage(tr("Не могу создать объект под изображение кубика!"));
        // Without a picture object there is no game to show: leave as soon
        // as the event loop runs, and begin nothing.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // The window already exists (hidden), so this game's refresh reaches it.
    CurrentGame.NewGame();
    ShowBlankDice();
}

void TMainForm::BindCommands()
{
    // A failure escaping a command gets the standard error box, and play goes on.
    const auto bind = [this](auto* sender, auto signal, auto command) {
        connect(sender, signal, this, [command] { TApplication::Guard(command); });
    };
    const auto handle = [&](auto* sender, auto signal, void (TMainForm::*handler)(QObject*)) {
        bind(sender, signal, [this, sender, handler] { (this->*handler)(sender); });
    };
    handle(Step, &QPushButton::clicked, &TMainForm::StepClick);
    handle(Button1, &QPushButton::clicked, &TMainForm::StepClick);
    handle(UseDiceItem, &QAction::triggered, &TMainForm::StepClick);
    handle(PlayerStep, &QPushButton::clicked, &TMainForm::PartnerStepClick);
    handle(PartnerStep, &QPushButton::clicked, &TMainForm::PartnerStepClick);
    handle(StepItemBtn, &QToolButton::clicked, &TMainForm::PartnerStepClick);
    handle(NextItem, &QAction::triggered, &TMainForm::PartnerStepClick);
    handle(NewGameItemBtn, &QToolButton::clicked, &TMainForm::NewGameItemBtnClick);
    handle(NewGameItem, &QAction::triggered, &TMainForm::NewGameItemBtnClick);
    handle(PartyBtn, &QPushButton::clicked, &TMainForm::PartyBtnClick);
    handle(ClearImageBtn, &QPushButton::clicked, &TMainForm::ClearImageBtnClick);
    handle(GameExitItemBtn, &QToolButton::clicked, &TMainForm::GameExitItemClick);
    handle(GameExitItem, &QAction::triggered, &TMainForm::GameExitItemClick);
    handle(About, &QAction::triggered, &TMainForm::AboutClick);
    handle(AboutItem, &QAction::triggered, &TMainForm::AboutClick);
    handle(ParametersItem, &QAction::triggered, &TMainForm::ParametersItemClick);
    bind(ComputerPartnerItem, &QAction::triggered, [this] { Play.SetComputerOn(ComputerPartnerItem->isChecked()); });
    for (TStrength strength : {TStrength::Novice, TStrength::Amateur, TStrength::Master})
        bind(StrengthItem(strength), &QAction::triggered, [this, strength] { Play.SetStrength(strength); });
    bind(RulesItem, &QAction::triggered, [this] { TRulesBox(this, ScalePercent() / 100.0).exec(); });
    bind(HintItem, &QAction::triggered, [this] { Play.AskHint(); });
    bind(ReviewItem, &QAction::triggered, [this] { Beside.OpenReview(); });
    bind(StatisticsItem, &QAction::triggered, [this] { Beside.OpenStatistics(); });
    bind(PracticeItem, &QAction::triggered, [this] { Beside.OpenPractice(); });
    bind(StrategyItem, &QAction::triggered, [this] { Beside.OpenStrategy(); });
}

// The game tells us when it changed; the refresh runs at once, through the
// window's own message, so the display is complete before the command returns.
void TMainForm::ListenToGame()
{
    CurrentGame.SetListener([this](TGameChange change) {
        if (change == TGameChange::Changed) {
            winsys::SendMessageA(this, winsys::WM_USER);
            return;
        }
        if (CurrentGame.Records().back().Outcome() == TOutcome::Won && Play.Parameters().Sound)
            MessageBeep();
        emit GameEnded();
    });
}

void TMainForm::BindComputer()
{
    TComputerPartner& computer = Play.Computer();
    connect(this, &TMainForm::Refreshed, &computer, &TComputerPartner::Refreshed);
    // A closed window has left the game.
    connect(&computer, &TComputerPartner::ThrowWanted, this, [this] {
        if (isVisible())
            TApplication::Guard([this] { StepClick(nullptr); });
    });
    connect(&computer, &TComputerPartner::PassWanted, this, [this] {
        if (isVisible())
            TApplication::Guard([this] { PartnerStepClick(nullptr); });
    });
    connect(&computer, &TComputerPartner::HoldsDieChanged, this, &TMainForm::LockPartnerControls);
}

// The menus show the choices the last run left, and the window takes its scale.
void TMainForm::ShowKeptChoices()
{
    StrengthItem(Play.Computer().Strength())->setChecked(true);
    new TComputerLabel(ToolBar, ComputerPartnerItem, StrengthMenu);
    ComputerPartnerItem->setChecked(Play.Computer().IsOn());
    if (Play.Parameters().ScalePercent != TParameters().ScalePercent)
        ApplyScale();
}

void TMainForm::LockPartnerControls(bool lock)
{
    for (QAction* action : {UseDiceItem, NextItem})
        action->setEnabled(!lock);
    StepItemBtn->setEnabled(!lock);
    for (QPushButton* button : {Button1, PartnerStep}) {
        button->setEnabled(!lock);
        button->setPalette(lock ? RefusedButton : UsualButton);
    }
}

void TMainForm::BindKeys()
{
    // Throwing and passing want a key that typing into a victory box does not
    // take for itself, so neither letters nor the space bar.
    UseDiceItem->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    NextItem->setShortcut(QKeySequence(Qt::Key_Escape));
    // The game's own commands answer in every window of the game, those made
    // later too; a modal box still holds them, as it holds this window.
    // Enter and Esc stay this window's: elsewhere they mean something else.
    const std::pair<QAction*, QList<QKeySequence>> commands[] = {
        {NewGameItem, QKeySequence::keyBindings(QKeySequence::New)},
        {GameExitItem, QKeySequence::keyBindings(QKeySequence::Quit)},
        {HintItem, {Qt::CTRL | Qt::Key_H}},       {ComputerPartnerItem, {Qt::CTRL | Qt::Key_M}},
        {StatisticsItem, {Qt::CTRL | Qt::Key_T}}, {PracticeItem, {Qt::CTRL | Qt::Key_P}},
        {StrategyItem, {Qt::CTRL | Qt::Key_G}},   {RulesItem, QKeySequence::keyBindings(QKeySequence::HelpContents)},
        {ReviewItem, {Qt::CTRL | Qt::Key_R}},     {ParametersItem, {Qt::CTRL | Qt::Key_Comma}},
    };
    for (const auto& [item, keys] : commands) {
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    PassEscapeThroughMenuBar(*MainMenu);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    Play.Close();
    KeepWarning->RunEnded();
    QMainWindow::closeEvent(event);
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(winsys::WM_USER)) {
        UpdateDisplay();
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::StepClick(QObject*)
{
    const int shown = ShownFace;
    if (CurrentGame.ThrowDice() == TThrowResult::Won) {
        ShowMessage(Play.Parameters().NameWinner ? GameEndText(CurrentGame) : tr("Новая Игра!"));
        return;
    }
    // The same face again would change nothing on the die: it goes blank a
    // moment, while its name for a screen reader is already the new throw's.
    if (Play.Parameters().ShowEveryThrow && CurrentGame.Dice.GetValue() == shown)
        Image->Cover(BlankPicture, 100ms);
}

void TMainForm::PartnerStepClick(QObject*)
{
    CurrentGame.PassStep();
    ShowBlankDice();
}

void TMainForm::NewGameItemBtnClick(QObject*)
{
    CurrentGame.NewGame();
    ShowBlankDice();
}

void TMainForm::PartyBtnClick(QObject*)
{
    // The side that holds the die gives up; the other side wins. Against the
    // computer it is always the person who gives up.
    if (Play.Parameters().AskBeforeGivingUp && !AskYesNo(tr("Сдаться и отдать партию?")))
        return;
    CurrentGame.GiveUp(Play.Computer().IsOn() ? TSide::Player : CurrentGame.Holder());
    ShowBlankDice();
    if (Play.Parameters().NameWinner)
        ShowMessage(GameEndText(CurrentGame));
}

void TMainForm::GameExitItemClick(QObject*)
{
    winsys::SendMessageA(this, winsys::WM_CLOSE);
}

void TMainForm::ClearImageBtnClick(QObject*)
{
    try {
        ShowBlankDice();
    } catch (const std::exception&) {
        ShowMessage(tr("Не могу найти изображение кубика - файл \" 0.jpg! \" "));
    }
}

void TMainForm::AboutClick(QObject*)
{
    if (AboutBox) {
        AboutBox->SetScale(ScalePercent() / 100.0);
        AboutBox->exec();
    }
}

void TMainForm::ParametersItemClick(QObject*)
{
    TParametersDialog dialog(Play.Parameters(), ComputerPartnerItem->isChecked(), Play.Computer().Strength(),
                             Scaling->Fitting(ScalePercents.back()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The computer's choices go through their menu items, as a click on them would.
    if (dialog.ComputerOn() != ComputerPartnerItem->isChecked())
        ComputerPartnerItem->trigger();
    if (QAction* item = StrengthItem(dialog.Strength()); !item->isChecked())
        item->trigger();
    const bool rescale = dialog.Parameters().ScalePercent != Play.Parameters().ScalePercent;
    Play.SetParameters(dialog.Parameters());
    if (rescale)
        ApplyScale();
}

int TMainForm::ScalePercent() const
{
    return Scaling->Fitting(Play.Parameters().ScalePercent);
}

// Rebuilt from the design at the new factor, so every size is the one a start
// at this scale gives.
void TMainForm::ApplyScale()
{
    Scaling->SetFactor(ScalePercent() / 100.0);
    ToolBar->layout()->activate();
    // The factor brought back the design's fonts: the captions the refresh
    // wrote are fitted to them again. The die shows what it showed.
    for (QLabel* caption : {ActivePlayer, PlayCount, Balance, GameFinishScores})
        SetCaption(caption, caption->text());
}

QRect TMainForm::InSight() const
{
    const QWidget* side = CurrentGame.PartnerActive ? PartnerGroupBox : PlayerGroupBox;
    QRect shown;
    for (const QWidget* part : {side, static_cast<const QWidget*>(DiceGroupBox), static_cast<const QWidget*>(PartyBtn)})
        shown |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    return shown;
}

void TMainForm::UpdateDisplay()
{
    if (!CurrentGame.PartnerActive) {
        SetCaption(ActivePlayer, tr("Бросает Игрок"));
        PlayerGroupBox->setEnabled(true);
        PartnerGroupBox->setEnabled(false);
        SetBold(PlayerGroupBox, true);
        SetBold(PartnerGroupBox, false);
    } else {
        SetCaption(ActivePlayer, tr("Бросает Партнер"));
        PartnerGroupBox->setEnabled(true);
        PlayerGroupBox->setEnabled(false);
        SetBold(PartnerGroupBox, true);
        SetBold(PlayerGroupBox, false);
    }
    PlayerCurrentScores->setText(QString::number(CurrentGame.Player.GetCurrentScores()));
    PlayerSumScores->setText(QString::number(CurrentGame.Player.GetSumScores()));
    PartnerCurrentScores->setText(QString::number(CurrentGame.Partner.GetCurrentScores()));
    PartnerSumScores->setText(QString::number(CurrentGame.Partner.GetSumScores()));
    SetCaption(PlayCount, QString::number(CurrentGame.GetGameCount()));
    ShowDice();
    PlayerVictoryCount->setText(QString::number(CurrentGame.Player.GetVictoryCount()));
    PartnerVictoryCount->setText(QString::number(CurrentGame.Partner.GetVictoryCount()));
    SetCaption(Balance, tr("Счет  %1 : %2")
                            .arg(CurrentGame.Player.GetVictoryCount())
                            .arg(CurrentGame.Partner.GetVictoryCount()));
    SetCaption(GameFinishScores, tr("Партия до %1").arg(FinishScores));
    emit Refreshed();
}

void TMainForm::ShowDice()
{
    ShownFace = CurrentGame.Dice.GetValue();
    const QString face = QString::number(ShownFace);
    const QString path = PicturePath(face + QStringLiteral(".jpg"));
    try {
        LoadPicture(path, face);
    } catch (const std::exception&) {
        ShowMessage(tr("Не могу найти изображение кубика - файл %1").arg(path));
    }
}

void TMainForm::ShowBlankDice()
{
    ShownFace = 0;
    LoadPicture(PicturePath(QStringLiteral("0.jpg")), tr("пусто"));
    BlankPicture = Image->Picture();
}

void TMainForm::LoadPicture(const QString& path, const QString& spokenFace)
{
    PictureObject->LoadFromFile(path);
    Image->SetPicture(PictureObject->Picture());
    Image->setAccessibleName(tr("Кубик: %1").arg(spokenFace));
}
