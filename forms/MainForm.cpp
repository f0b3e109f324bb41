#include "MainForm.h"

#include "AboutBox.h"
#include "Application.h"
#include "ButtonFit.h"
#include "ComputerLabel.h"
#include "ComputerPartner.h"
#include "Dialogs.h"
#include "GameEndText.h"
#include "GameKeeper.h"
#include "Glyph.h"
#include "KeepWarning.h"
#include "MenuBarKeys.h"
#include "PracticeWindow.h"
#include "ParametersDialog.h"
#include "ReviewWindow.h"
#include "RulesBox.h"
#include "StatisticsWindow.h"
#include "StrategyWindow.h"
#include "WindowPlace.h"
#include "WindowMessage.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include <chrono>
#include <functional>
#include <utility>

TMainForm* MainForm = nullptr;

using namespace std::chrono_literals;

namespace {

QString PicturePath(const QString& fileName)
{
    return QDir::toNativeSeparators(TApplication::Instance()->PicturesFolder() + QLatin1Char('/') + fileName);
}

// A disabled side panel still refuses input but must not look greyed: the
// bold face of the active panel is meant to be the only difference.
void DrawDisabledAsEnabled(QWidget* panel)
{
    QPalette palette = panel->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    panel->setPalette(palette);
}

// Labels size themselves to their text, as the layout's labels are meant to.
void FitLabels(QWidget* parent)
{
    for (QLabel* label : parent->findChildren<QLabel*>())
        label->adjustSize();
}

void SetBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Most refreshes leave the thrower as it was; refitting costs a relayout.
    if (font == widget->font())
        return;
    widget->setFont(font);
    FitLabels(widget);
}

// The style keeps its pictures of a control by its palette's key, and a widget
// given a palette with any colour left to inherit gets a copy with a key never
// seen before: new pictures at every change. A palette that sets every colour
// is taken as it is, key and all, and also hides the panel's colours.
QPalette EveryColourSet(QPalette palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

// A second command brings a window back from wherever the person left it,
// minimised too.
void BringForward(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// A label takes its text's width and its own font's line height: the taller
// line of a fallback font for Chinese or Japanese is mostly empty room, and
// would push the lower row out of the scoreboard.
void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->sizeHint().width(), label->fontMetrics().height());
}

// Disabled buttons take right-clicks for themselves and drop them; over a
// disabled side panel the form's menu must still open.
class TDisabledButtonMenu : public QObject
{
public:
    TDisabledButtonMenu(QObject* parent, std::function<void(const QPoint&)> popup)
        : QObject(parent), Popup(std::move(popup))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || static_cast<QWidget*>(watched)->isEnabled())
            return false;
        Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    std::function<void(const QPoint&)> Popup;
};

} // namespace

TMainForm::TMainForm(QWidget* owner)
    : QMainWindow(owner), Play(CurrentGame)
{
    BuildView();
    ConnectPlay();
    Begin();
}

TMainForm::~TMainForm()
{
    // The statistics and practice windows read the keeper's history.
    delete Statistics;
    delete Practice;
    // The strategy window may be reading the solver's strategy.
    delete Strategy;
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
    for (QAction* item : {NoviceItem, AmateurItem, MasterItem})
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
    for (QAction* item : {NoviceItem, AmateurItem, MasterItem})
        group->addAction(item);
    const TStrength strength = Play.Computer().Strength();
    (strength == TStrength::Novice ? NoviceItem : strength == TStrength::Amateur ? AmateurItem : MasterItem)
        ->setChecked(true);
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
        UpdateDisplay(static_cast<TMessage&>(*event));
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::StepClick(QObject*)
{
    const int shown = ShownFace;
    if (CurrentGame.ThrowDice() == TThrowResult::Won) {
        const auto& games = CurrentGame.Records();
        ShowMessage(Play.Parameters().NameWinner ? GameEndText(games[games.size() - 2]) : tr("Новая Игра!"));
        return;
    }
    // The same face again would change nothing on the die: it goes blank a
    // moment, while its name for a screen reader is already the new throw's.
    if (Play.Parameters().ShowEveryThrow && ShownFace == shown)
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
    if (Play.Parameters().NameWinner) {
        const auto& games = CurrentGame.Records();
        ShowMessage(GameEndText(games[games.size() - 2]));
    }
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
    Play.SetStrength(sender == NoviceItem    ? TStrength::Novice
                     : sender == AmateurItem ? TStrength::Amateur
                                             : TStrength::Master);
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
    QAction* strength[] = {NoviceItem, AmateurItem, MasterItem};
    if (QAction* item = strength[static_cast<int>(dialog.Strength())]; !item->isChecked())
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

TStatisticsWindow* TMainForm::StatisticsWindow() const
{
    return Statistics;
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
    if (!Statistics) {
        Statistics = new TStatisticsWindow(Play.Keeper().History(), this);
        connect(Statistics, &TStatisticsWindow::ReviewWanted, this, &TMainForm::ShowStoredGameReview);
        new TWindowPlace(*Statistics, *this, QStringLiteral("Statistics"), [this] { return InSight(); });
    } else {
        Statistics->Reload();
    }
    connect(&Play.Keeper(), &TGameKeeper::Stored, Statistics, &TStatisticsWindow::Reload, Qt::UniqueConnection);
    if (Practice)
        connect(Statistics, &TStatisticsWindow::Cleared, Practice, &TPracticeWindow::Reset, Qt::UniqueConnection);
    BringForward(Statistics);
}

TPracticeWindow* TMainForm::PracticeWindow() const
{
    return Practice;
}

void TMainForm::PracticeItemClick(QObject*)
{
    if (!Practice) {
        Practice = new TPracticeWindow(Play.Keeper(), Play.Solver(), CurrentGame, Play.Computer(), this);
        new TWindowPlace(*Practice, *this, QStringLiteral("Practice"), [this] { return InSight(); });
    }
    if (Statistics)
        connect(Statistics, &TStatisticsWindow::Cleared, Practice, &TPracticeWindow::Reset, Qt::UniqueConnection);
    BringForward(Practice);
}

// Built the first time it is wanted, so start-up never pays for it.
void TMainForm::StrategyItemClick(QObject*)
{
    if (!Strategy) {
        Strategy = new TStrategyWindow(CurrentGame, Play.Solver(), this);
        new TWindowPlace(*Strategy, *this, QStringLiteral("Strategy"), [this] { return InSight(); });
        connect(this, &TMainForm::Refreshed, Strategy, &TStrategyWindow::Refresh);
    }
    BringForward(Strategy);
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
    const int percent = qRound(100 * strategy.WinChance(own, opponent, turn));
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
    OpenReview();
}

void TMainForm::ShowStoredGameReview(const TGameRecord& record, const QString& label)
{
    OpenReview().ShowStored(record, label);
}

TReviewWindow& TMainForm::OpenReview()
{
    if (!Review) {
        Review = new TReviewWindow(CurrentGame, Play.Solver(), this);
        connect(this, &TMainForm::Refreshed, Review, &TReviewWindow::Refresh);
        new TWindowPlace(*Review, *this, QStringLiteral("Review"), [this] { return InSight(); });
    }
    BringForward(Review);
    return *Review;
}

void TMainForm::UpdateDisplay(TMessage&)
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
