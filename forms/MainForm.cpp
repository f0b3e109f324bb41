#include "MainForm.h"

#include "AboutBox.h"
#include "Application.h"
#include "ButtonFit.h"
#include "ComputerLabel.h"
#include "ComputerPartner.h"
#include "Dialogs.h"
#include "DisabledButtonMenu.h"
#include "FormLooks.h"
#include "GameEndText.h"
#include "GameKeeper.h"
#include "Glyph.h"
#include "KeepWarning.h"
#include "MenuBarKeys.h"
#include "ParametersDialog.h"
#include "PercentNumber.h"
#include "RulesBox.h"
#include "WindowSystem.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include <algorithm>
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
    ScaleToDesign();
    FixWindowFrame();
    SetGlyphs();
    SetPalettes();
    BuildContextMenu();
}

// Every position, size and font of the layout at the scale the screen asks
// for; labels and buttons then fitted to their texts in this language.
void TMainForm::ScaleToDesign()
{
    Scaling.emplace(this);
    FitLabels(this);
    FitButtonsToTheirTexts(this);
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
    SizeAtHundred = size();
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

// Every right-click in the client area opens the form's own menu, not a
// control's.
void TMainForm::BuildContextMenu()
{
    for (QWidget* child : centralwidget->findChildren<QWidget*>())
        child->setContextMenuPolicy(Qt::NoContextMenu);
    centralwidget->setContextMenuPolicy(Qt::NoContextMenu);
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopupMenu->addAction(About);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu->popup(mapToGlobal(pos)); });
    auto* disabledButtons = new TDisabledButtonMenu(this, [this](const QPoint& at) { PopupMenu->popup(at); });
    for (QAbstractButton* button : centralwidget->findChildren<QAbstractButton*>())
        button->installEventFilter(disabledButtons);
}

void TMainForm::ConnectPlay()
{
    BindCommands();
    BindKeys();
    ListenToGame();
    BindComputer();
    connect(this, &TMainForm::Refreshed, &Beside, &TSideWindows::Refreshed);
    connect(&Play, &TGameInPlay::HintReady, this,
            [this](const TStrategy& strategy) { TApplication::Guard([&] { ShowHint(strategy); }); });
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
    // A failure escaping a handler gets the standard error box, and play goes on.
    const auto bind = [this](auto* sender, auto signal, void (TMainForm::*handler)(QObject*)) {
        connect(sender, signal, this,
                [this, sender, handler] { TApplication::Guard([&] { (this->*handler)(sender); }); });
    };
    bind(Step, &QPushButton::clicked, &TMainForm::StepClick);
    bind(Button1, &QPushButton::clicked, &TMainForm::StepClick);
    bind(UseDiceItem, &QAction::triggered, &TMainForm::StepClick);
    bind(PlayerStep, &QPushButton::clicked, &TMainForm::PartnerStepClick);
    bind(PartnerStep, &QPushButton::clicked, &TMainForm::PartnerStepClick);
    bind(StepItemBtn, &QToolButton::clicked, &TMainForm::PartnerStepClick);
    bind(NextItem, &QAction::triggered, &TMainForm::PartnerStepClick);
    bind(NewGameItemBtn, &QToolButton::clicked, &TMainForm::NewGameItemBtnClick);
    bind(NewGameItem, &QAction::triggered, &TMainForm::NewGameItemBtnClick);
    bind(PartyBtn, &QPushButton::clicked, &TMainForm::PartyBtnClick);
    bind(ClearImageBtn, &QPushButton::clicked, &TMainForm::ClearImageBtnClick);
    bind(GameExitItemBtn, &QToolButton::clicked, &TMainForm::GameExitItemClick);
    bind(GameExitItem, &QAction::triggered, &TMainForm::GameExitItemClick);
    bind(About, &QAction::triggered, &TMainForm::AboutClick);
    bind(AboutItem, &QAction::triggered, &TMainForm::AboutClick);
    bind(ComputerPartnerItem, &QAction::triggered, &TMainForm::ComputerPartnerItemClick);
    bind(HintItem, &QAction::triggered, &TMainForm::HintItemClick);
    bind(RulesItem, &QAction::triggered, &TMainForm::RulesItemClick);
    bind(ReviewItem, &QAction::triggered, &TMainForm::ReviewItemClick);
    bind(StatisticsItem, &QAction::triggered, &TMainForm::StatisticsItemClick);
    bind(PracticeItem, &QAction::triggered, &TMainForm::PracticeItemClick);
    bind(StrategyItem, &QAction::triggered, &TMainForm::StrategyItemClick);
    for (QAction* item : StrengthItems())
        bind(item, &QAction::triggered, &TMainForm::StrengthItemClick);
    bind(ParametersItem, &QAction::triggered, &TMainForm::ParametersItemClick);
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
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction* item : StrengthItems())
        group->addAction(item);
    StrengthItems()[static_cast<std::size_t>(Play.Computer().Strength())]->setChecked(true);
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
    NewGameItem->setShortcuts(QKeySequence::New);
    GameExitItem->setShortcuts(QKeySequence::Quit);
    HintItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    ComputerPartnerItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    StatisticsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    PracticeItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    StrategyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    RulesItem->setShortcuts(QKeySequence::HelpContents);
    ReviewItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The game's own commands answer in every window of the game, those made
    // later too; a modal box still holds them, as it holds this window.
    // Enter and Esc stay this window's: elsewhere they mean something else.
    ParametersItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    for (QAction* item : {NewGameItem, GameExitItem, HintItem, ComputerPartnerItem, ParametersItem, StatisticsItem,
                           StrategyItem, PracticeItem, RulesItem, ReviewItem})
        item->setShortcutContext(Qt::ApplicationShortcut);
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
        ShowMessage(Play.Parameters().NameWinner ? GameEndText(JustEnded()) : tr("Новая Игра!"));
        return;
    }
    // The same face again would change nothing on the die: it goes blank a
    // moment, while its name for a screen reader is already the new throw's.
    if (Play.Parameters().ShowEveryThrow && ShownFace == shown)
        Image->Cover(BlankPicture, 100ms);
}

// The game a win or a give-up has just ended: the new one is already under way.
const TGameRecord& TMainForm::JustEnded() const
{
    const auto& games = CurrentGame.Records();
    return games[games.size() - 2];
}

// In the order of TStrength.
std::array<QAction*, 3> TMainForm::StrengthItems() const
{
    return {NoviceItem, AmateurItem, MasterItem};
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
        ShowMessage(GameEndText(JustEnded()));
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

void TMainForm::ComputerPartnerItemClick(QObject*)
{
    Play.SetComputerOn(ComputerPartnerItem->isChecked());
}

void TMainForm::StrengthItemClick(QObject* sender)
{
    const auto items = StrengthItems();
    const auto item = std::find(items.begin(), items.end(), sender);
    Play.SetStrength(item == items.end() ? TStrength::Master : static_cast<TStrength>(item - items.begin()));
}

void TMainForm::ParametersItemClick(QObject*)
{
    TParametersDialog dialog(Play.Parameters(), ComputerPartnerItem->isChecked(), Play.Computer().Strength(),
                             FittingPercent(ScalePercents.back()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The computer's choices go through their menu items, as a click on them would.
    if (dialog.ComputerOn() != ComputerPartnerItem->isChecked())
        ComputerPartnerItem->trigger();
    if (QAction* item = StrengthItems()[static_cast<std::size_t>(dialog.Strength())]; !item->isChecked())
        item->trigger();
    const bool rescale = dialog.Parameters().ScalePercent != Play.Parameters().ScalePercent;
    Play.SetParameters(dialog.Parameters());
    if (rescale)
        ApplyScale();
}

int TMainForm::ScalePercent() const
{
    return FittingPercent(Play.Parameters().ScalePercent);
}

int TMainForm::FittingPercent(int wanted) const
{
    const QScreen* s = screen();
    if (wanted <= ScalePercents.front() || !s)
        return wanted;
    // The window manager's frame keeps its size at every scale.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    return LargestFittingPercent(SizeAtHundred, s->availableGeometry().size() - frame, wanted,
                                 {ScalePercents.begin(), ScalePercents.end()});
}

// Rebuilt from the design at the new factor, so every size is the one a start
// at this scale gives.
void TMainForm::ApplyScale()
{
    const QPoint centre = frameGeometry().center();
    Scaling->SetFactor(ScalePercent() / 100.0);
    FitLabels(this);
    // The factor brought back the design's widths, too narrow for some languages.
    FitButtonsToTheirTexts(this);
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    ToolBar->layout()->activate();
    // Grown or shrunk about its centre, and kept on the screen.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(centre);
        frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
        move(frame.topLeft());
    }
    // Captions and bold faces are the refresh's: it lays them out at the new size.
    if (PictureObject)
        winsys::SendMessageA(this, winsys::WM_USER);
}

QRect TMainForm::InSight() const
{
    const QWidget* side = CurrentGame.PartnerActive ? PartnerGroupBox : PlayerGroupBox;
    QRect shown;
    for (const QWidget* part : {side, static_cast<const QWidget*>(DiceGroupBox), static_cast<const QWidget*>(PartyBtn)})
        shown |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    return shown;
}

void TMainForm::StatisticsItemClick(QObject*)
{
    Beside.OpenStatistics();
}

void TMainForm::PracticeItemClick(QObject*)
{
    Beside.OpenPractice();
}

void TMainForm::StrategyItemClick(QObject*)
{
    Beside.OpenStrategy();
}

void TMainForm::HintItemClick(QObject*)
{
    Play.AskHint();
}

void TMainForm::ShowHint(const TStrategy& strategy)
{
    // For whichever side holds the die, from where it stands when the advice comes.
    const bool partner = CurrentGame.PartnerActive;
    const TPlayer& mover = partner ? CurrentGame.Partner : CurrentGame.Player;
    const TPlayer& other = partner ? CurrentGame.Player : CurrentGame.Partner;
    const auto own = mover.GetSumScores(), opponent = other.GetSumScores(), turn = mover.GetCurrentScores();
    const QString percent = PercentNumber(strategy.WinChance(own, opponent, turn), 0);
    // The chance is named by its side: asked during the computer's turn, it is
    // the computer's, not the person's.
    const bool roll = strategy.ShouldThrow(own, opponent, turn);
    if (partner)
        ShowMessage(roll ? tr("Шанс Партнера на победу: %L1 %. Совет: бросать.").arg(percent)
                         : tr("Шанс Партнера на победу: %L1 %. Совет: передать ход.").arg(percent));
    else
        ShowMessage(roll ? tr("Шанс Игрока на победу: %L1 %. Совет: бросать.").arg(percent)
                         : tr("Шанс Игрока на победу: %L1 %. Совет: передать ход.").arg(percent));
}

void TMainForm::RulesItemClick(QObject*)
{
    TRulesBox rules(this, ScalePercent() / 100.0);
    rules.exec();
}

void TMainForm::ReviewItemClick(QObject*)
{
    Beside.OpenReview();
}

void TMainForm::ShowStoredGameReview(const TGameRecord& record, const QString& label)
{
    Beside.ShowStoredGameReview(record, label);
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
