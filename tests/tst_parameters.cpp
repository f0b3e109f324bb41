/*
 * Works the settings dialog through the real main window and checks what each choice does to the
 * window, the game, the computer's play and the stored settings. Open stores a set of parameters
 * and then builds and shows the window on them; Choose works the dialog's controls, and Turn joins
 * both for a single check box. Results are read from the form, from a fresh TPreferences and from
 * the log of dialogs and beeps. Calling MakeForm a second time stands for a restart. Scaled
 * windows are measured against TDesign, the same layouts set up but never scaled.
 */
#include "AboutBox.h"
#include "ComputerPartner.h"
#include "MainForm.h"
#include "ParametersDialog.h"
#include "Preferences.h"
#include "RulesBox.h"
#include "ScaledForm.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <functional>

using namespace std::chrono_literals;

// Needed before these types can be columns of a test table: addColumn and QFETCH carry values in a
// QVariant. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(TParameters)
Q_DECLARE_METATYPE(TStrength)
Q_DECLARE_METATYPE(TSide)
Q_DECLARE_METATYPE(TPace)

// Игра → Параметры through the real dialog, and what each choice does to the
// real main window.
class TestParameters : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    // initTestCase and cleanupTestCase run once for the whole program, cleanup after each row. The
    // window therefore goes after each row, while the About box lives through them all.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void theDialog();
    void askBeforeGivingUpOnAndOff_data();
    void askBeforeGivingUpOnAndOff();
    void aWonGameOnAndOff_data();
    void aWonGameOnAndOff();
    void everyThrowOnAndOff_data();
    void everyThrowOnAndOff();
    void paceOfTheComputer_data();
    void paceOfTheComputer();
    void cancelChangesNothing();
    void rememberedAcrossARestart();
    void storedValues_data();
    void storedValues();
    void windowsAtEachScale_data();
    void windowsAtEachScale();
    void largestFittingScale_data();
    void largestFittingScale();
    void tooBigForTheScreen();
    void giveUpQuestion_data();
    void giveUpQuestion();
    void winnerText_data();
    void winnerText();
    void everyThrowSeen();
    void aNewScaleKeepsTheDie();
    void computerOnTheToolBar_data();
    void computerOnTheToolBar();
    void computerInStepWithTheMenus();

private:
    // Tests go on through Form rather than keep this reference, because a later MakeForm builds
    // another window.
    TMainForm& Open(const TParameters& stored = {});
    // Opens Параметры from its menu item, lets `choose` work the real controls
    // and presses OK, or Cancel.
    bool Choose(const std::function<void(TParametersDialog&)>& choose, bool ok = true);
    // Opens the game with every check box the other way from `on`, turns the
    // named one to `on` in the dialog and clears the log. False if the dialog
    // never came.
    [[nodiscard]] bool Turn(const QString& control, bool on);
};

namespace {

// By the space bar: a click must hit the box or its text, and a short text
// leaves most of a wide box empty.
void Check(QCheckBox* box, bool on)
{
    // The space bar toggles, so a box already in the wanted state is left alone; a press would
    // turn it the wrong way.
    if (box->isChecked() != on) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
}

QCheckBox* CheckBoxOf(TParametersDialog& dialog, const QString& name)
{
    // Gives null for a name the dialog does not have, and Check uses the result at once, so the
    // names in the test rows must be the object names of real check boxes.
    return dialog.findChild<QCheckBox*>(name);
}

// A choice turned on, and turned off.
void OnAndOffRows()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// Each choice away from its default.
TParameters AllChanged()
{
    // Used both as what the stored file should give and as what a restart should bring back. A
    // choice added to TParameters has to be changed here too, or losing it on the way would go
    // unnoticed. Sound is set to false because it is the one check box that starts on.
    TParameters p;
    p.ScalePercent = 150;
    p.Pace = TPace::Fast;
    p.AskBeforeGivingUp = true;
    p.NameWinner = true;
    p.ShowEveryThrow = true;
    p.Sound = false;
    return p;
}

QRect Scaled(QRect r, double ratio)
{
    // Position and size are rounded separately, with halves away from zero: {178, 104, 81, 92} at
    // 1.5 gives {267, 156, 122, 138}.
    return {qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio), qRound(r.height() * ratio)};
}

// The box around the pixels of the picture that are drawn: not transparent,
// nor the colour of its top left corner.
QRect Drawn(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the first drawn pixel sets the box and
    // later ones widen it. Pixels at (2, 3) and (10, 12) give a box at (2, 3) of 9 by 10; a
    // picture with nothing drawn gives an empty one.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && image.pixel(x, y) != image.pixel(0, 0))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

QSize ScaledSize(QSize s, double ratio)
{
    return {qRound(s.width() * ratio), qRound(s.height() * ratio)};
}

// A window as its .ui draws it, never scaled nor shown: what every place,
// size and font of the scaled window is measured against.
template <typename Window, typename Layout>
struct TDesign : Window, Layout
{
    // The fonts are put into pixels after setupUi, which is what creates the widgets and gives
    // them their fonts. The base classes depend on the template's parameters, so their members are
    // reached through this->.
    TDesign()
    {
        this->setupUi(this);
        ApplyFontPixelSizes(this);
    }

    // What the window is scaled by at 100 %: its base font here against the
    // text height it was drawn for.
    double Ratio() const { return DesignScale(this->font()); }
};

using TMainDesign = TDesign<QMainWindow, Ui::TMainForm>;

} // namespace

void TestParameters::initTestCase()
{
    // Made once, without a parent, and held in a variable outside this class. The About item in
    // windowsAtEachScale opens it.
    AboutBox = new TAboutBox;
}

void TestParameters::cleanupTestCase()
{
    // Nothing else owns it, so it is deleted here, after the cleanup of the last test.
    delete AboutBox;
}

void TestParameters::cleanup()
{
    TearDown();
}

TMainForm& TestParameters::Open(const TParameters& stored)
{
    // Stored before the window is built, because the window takes its parameters from the store as
    // it starts.
    TPreferences().SetParameters(stored);
    MakeForm();
    Form->show();
    // Shortcuts and focus only work in an active window, so it is activated as well as shown.
    Form->activateWindow();
    return *Form;
}

bool TestParameters::Choose(const std::function<void(TParametersDialog&)>& choose, bool ok)
{
    return ChooseParameters(*Form, choose, ok);
}

bool TestParameters::Turn(const QString& control, bool on)
{
    TParameters from;
    // Every check box starts at the opposite value, so the one turned is a real change and the
    // others stay at a known state. Turning WinnerBox on, for example, leaves the sound off.
    from.AskBeforeGivingUp = from.NameWinner = from.ShowEveryThrow = !on;
    from.Sound = !on;
    Open(from);
    const bool chosen = Choose([&](TParametersDialog& d) { Check(CheckBoxOf(d, control), on); });
    // Whatever was recorded while opening is dropped, so a test counts only the questions,
    // messages and beeps of its own moves.
    Table->Log.Clear();
    return chosen;
}

void TestParameters::theDialog()
{
    Open();
    QCOMPARE(Form->ParametersItem->text(), QStringLiteral("Параметры…"));
    QCOMPARE(Form->ParametersItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // After the computer's items in the Game menu.
    const QList<QAction*> items = Form->N1->actions();
    // Looked up through the submenu's own action, since a submenu stands in its parent's list as
    // an action and not as a menu.
    QCOMPARE(items.indexOf(Form->ParametersItem), items.indexOf(Form->StrengthMenu->menuAction()) + 1);
    // Set up before the key is pressed: a modal dialog runs its own event loop, and the code that
    // opens it does not go on until it is closed.
    TModalAnswer<TParametersDialog> answer([](TParametersDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Параметры"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.Buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Every control by the name a screen reader reads, at the design's default.
        const auto combo = [&dialog](const QString& name) -> QComboBox* {
            for (auto* box : dialog.findChildren<QComboBox*>())
                if (box->accessibleName() == name)
                    return box;
            return nullptr;
        };
        const auto check = [&dialog](const QString& name) -> QCheckBox* {
            // For a check box the spoken name must also be the text on the screen; a box where the
            // two differ counts as missing.
            for (auto* box : dialog.findChildren<QCheckBox*>())
                if (box->accessibleName() == name && box->text() == name)
                    return box;
            return nullptr;
        };
        QVERIFY(combo(QStringLiteral("Масштаб")));
        QCOMPARE(combo(QStringLiteral("Масштаб"))->currentText(), QStringLiteral("100 %"));
        QStringList scales;
        // The order is compared too, so this pins both which scales are offered and how they are
        // listed.
        for (int i = 0; i < combo(QStringLiteral("Масштаб"))->count(); ++i)
            scales << combo(QStringLiteral("Масштаб"))->itemText(i);
        QCOMPARE(scales, QStringList({"100 %", "125 %", "150 %", "200 %"}));
        QVERIFY(combo(QStringLiteral("Скорость компьютера")));
        QCOMPARE(combo(QStringLiteral("Скорость компьютера"))->currentText(), QStringLiteral("Обычно"));
        // With the default at "Обычно", items 0 and 2 being the slow and the fast pace fixes the
        // order from slow to fast.
        QCOMPARE(combo(QStringLiteral("Скорость компьютера"))->itemText(0), QStringLiteral("Медленно"));
        QCOMPARE(combo(QStringLiteral("Скорость компьютера"))->itemText(2), QStringLiteral("Быстро"));
        for (const char* off : {"Спрашивать перед «Сдаюсь!»", "Называть победителя", "Показывать каждый бросок"}) {
            QVERIFY2(check(QString::fromUtf8(off)), off);
            QVERIFY2(!check(QString::fromUtf8(off))->isChecked(), off);
        }
        // The only one of these choices that starts ticked.
        QVERIFY(check(QStringLiteral("Звук")));
        QVERIFY(check(QStringLiteral("Звук"))->isChecked());
        // The note about a scale too large for the screen has nothing to say at 100 %.
        QVERIFY(dialog.ScaleNote->isHidden());
        // Esc is Cancel.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The key shown in the menu opens it from the game's window.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_Comma, Qt::ControlModifier);
    QTRY_VERIFY(answer.Answered);
    // Leaving by Esc must keep the parameters at their defaults.
    QCOMPARE(Form->Parameters(), TParameters());
}

void TestParameters::askBeforeGivingUpOnAndOff_data()
{
    OnAndOffRows();
}

void TestParameters::askBeforeGivingUpOnAndOff()
{
    QFETCH(bool, on);
    QVERIFY(Turn(QStringLiteral("AskBox"), on));
    const TParameters& p = Form->Parameters();
    TGame& g = Form->CurrentGame;
    QCOMPARE(p.AskBeforeGivingUp, on);
    // The Player is to throw and is behind, so it is the Player who gives up and the Partner who
    // would gain the victory.
    Arrange(*Form, {.partnerActive = false, .partnerSum = 40, .playerSum = 30});
    QTest::mouseClick(Form->PartyBtn, Qt::LeftButton);
    // The recorded question is answered Нет.
    QCOMPARE(Table->Log.Texts(TDialogRecord::Question),
             on ? QStringList{QStringLiteral("Сдаться и отдать партию?")} : QStringList());
    // With the question on, the recorded No leaves victories at 0 and the Player's 30 points in
    // place. With it off, the click ends the game at once: the Partner gets a victory and the new
    // game starts the sums at 0.
    QCOMPARE(g.Partner.GetVictoryCount(), on ? 0 : 1);
    QCOMPARE(g.Player.GetSumScores(), on ? 30 : 0);
    // A new TPreferences reads the store again, so this shows that OK saved the choice and did not
    // only apply it.
    QCOMPARE(TPreferences().Parameters(), p);
}

// Every other choice starts where the one turned does, so each row says what
// a won game shows and sounds with the winner named or not and the sound on
// or off.
void TestParameters::aWonGameOnAndOff_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("beeps");
    // Follows from how Turn starts. "WinnerBox on" begins with everything off, so the winner is
    // named but nothing beeps. "SoundBox off" begins with everything on, so the winner is still
    // named and the beep is gone. The other two rows are the reverse.
    QTest::newRow("WinnerBox on") << QStringLiteral("WinnerBox") << true << true << 0;
    QTest::newRow("WinnerBox off") << QStringLiteral("WinnerBox") << false << false << 1;
    QTest::newRow("SoundBox on") << QStringLiteral("SoundBox") << true << false << 1;
    QTest::newRow("SoundBox off") << QStringLiteral("SoundBox") << false << true << 0;
}

void TestParameters::aWonGameOnAndOff()
{
    QFETCH(QString, control);
    QFETCH(bool, on);
    QFETCH(bool, named);
    QFETCH(int, beeps);
    QVERIFY(Turn(control, on));
    const TParameters& p = Form->Parameters();
    TGame& g = Form->CurrentGame;
    QCOMPARE(p.NameWinner, named);
    // The expected number of beeps also tells whether the sound should be on, as a won game beeps
    // once or not at all.
    QCOMPARE(p.Sound, beeps > 0);
    // The game goes to 120: the Player's 115 and the scripted 6 make 121 and win. The 2 after it
    // is for the draw that opens the next game.
    Arrange(*Form, {.partnerActive = false, .partnerSum = 98, .playerSum = 115});
    g.Dice.ScriptThrows({6, 2});
    QTest::mouseClick(Form->Step, Qt::LeftButton);
    // Shows that the game was really won before the message and the beep are judged.
    QCOMPARE(g.Player.GetVictoryCount(), 1);
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message),
             QStringList{named ? QStringLiteral("Победил Игрок, 121 : 98. Новая Игра!") : QStringLiteral("Новая Игра!")});
    QCOMPARE(Table->Log.Count(TDialogRecord::Beep), beeps);
    QCOMPARE(TPreferences().Parameters(), p);
}

void TestParameters::everyThrowOnAndOff_data()
{
    OnAndOffRows();
}

void TestParameters::everyThrowOnAndOff()
{
    QFETCH(bool, on);
    QVERIFY(Turn(QStringLiteral("EveryThrowBox"), on));
    const TParameters& p = Form->Parameters();
    TGame& g = Form->CurrentGame;
    QCOMPARE(p.ShowEveryThrow, on);
    Arrange(*Form, {.partnerActive = false});
    // The game's first draw left some face on the die: a 4 first, so the
    // 3 that follows is a new face whatever that was.
    g.Dice.ScriptThrows({4, 3, 3});
    QTest::mouseClick(Form->Step, Qt::LeftButton);
    QTest::mouseClick(Form->Step, Qt::LeftButton);
    QVERIFY(!Form->Image->Covered());
    QTest::mouseClick(Form->Step, Qt::LeftButton);
    // The repeated 3 covers the die for a moment only when the choice is on. The accessible name
    // below says 3 in both cases, because it does not wait for the cover.
    QCOMPARE(Form->Image->Covered(), on);
    QCOMPARE(Form->Image->accessibleName(), QStringLiteral("Кубик: 3"));
    QCOMPARE(TPreferences().Parameters(), p);
}

void TestParameters::paceOfTheComputer_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<TPace>("pace");
    QTest::addColumn<int>("ms");
    QTest::newRow("slow") << QStringLiteral("Медленно") << TPace::Slow << 1200;
    QTest::newRow("fast") << QStringLiteral("Быстро") << TPace::Fast << 200;
    // Normal is the default, so this row starts from another pace to have something to change.
    QTest::newRow("normal, from fast") << QStringLiteral("Обычно") << TPace::Normal << 600;
}

void TestParameters::paceOfTheComputer()
{
    QFETCH(QString, item);
    QFETCH(TPace, pace);
    QFETCH(int, ms);
    TParameters from;
    // Never the pace the row asks for: fast starts from slow, slow and normal start from fast.
    from.Pace = pace == TPace::Fast ? TPace::Slow : TPace::Fast;
    Open(from);
    // Shows that the window began with the stored pace, so the change seen below comes from the
    // dialog.
    QCOMPARE(Form->ComputerPartner().Pace(), PaceInterval(from.Pace));
    QVERIFY(Choose([&](TParametersDialog& d) { Select(d.PaceBox, item); }));
    QCOMPARE(Form->Parameters().Pace, pace);
    QCOMPARE(Form->ComputerPartner().Pace(), std::chrono::milliseconds(ms));
    // The computer plays at that pace: one step after the refresh, not before.
    Form->ComputerPartnerItem->trigger();
    // One throw is scripted so that the computer's first step scores and can be seen.
    Form->CurrentGame.Dice.ScriptThrows({4});
    // From before the refresh that sets the step going: it cannot come sooner.
    QElapsedTimer clock;
    clock.start();
    Arrange(*Form, {.partnerActive = true});
    // A score or a passed turn both mean that the computer has moved. The limit of 10 seconds only
    // ends a hung test.
    QTRY_VERIFY_WITH_TIMEOUT(Form->CurrentGame.Partner.GetCurrentScores() > 0
                                 || !Form->CurrentGame.PartnerActive,
                             10000);
    // Checks the lower bound alone, as a busy machine may run late but must not run early. The
    // tenth taken off allows for timers that fire slightly too soon: at 600 ms at least 540 must
    // have passed.
    QVERIFY2(clock.elapsed() >= ms * 9 / 10, qPrintable(QString::number(clock.elapsed())));
}

void TestParameters::cancelChangesNothing()
{
    Open();
    QVERIFY(Choose(
        [](TParametersDialog& d) {
            Select(d.ScaleBox, QStringLiteral("200 %"));
            Select(d.PaceBox, QStringLiteral("Быстро"));
            // Takes in the computer's own check box too, which is why the menu item for the
            // computer is checked afterwards.
            for (QCheckBox* box : d.findChildren<QCheckBox*>())
                Check(box, !box->isChecked());
            Select(d.StrengthBox, QStringLiteral("Новичок"));
        },
        false));
    // Cancel has to leave both copies alone, the one the window holds and the one in the store.
    QCOMPARE(Form->Parameters(), TParameters());
    QCOMPARE(TPreferences().Parameters(), TParameters());
    QVERIFY(!Form->ComputerPartnerItem->isChecked());
    // The strength was switched to "Новичок" in the dialog, so the default, Мастер, still being
    // ticked shows that this was dropped as well.
    QVERIFY(Form->MasterItem->isChecked());
    QCOMPARE(Form->ScalePercent(), 100);
}

void TestParameters::rememberedAcrossARestart()
{
    Open();
    // The controls worked below must match AllChanged one for one, or the comparison after OK
    // fails.
    const TParameters wanted = AllChanged();
    QVERIFY(Choose([&](TParametersDialog& d) {
        Select(d.ScaleBox, QStringLiteral("150 %"));
        Select(d.PaceBox, QStringLiteral("Быстро"));
        Check(d.AskBox, true);
        Check(d.WinnerBox, true);
        Check(d.EveryThrowBox, true);
        Check(d.SoundBox, false);
    }));
    QCOMPARE(Form->Parameters(), wanted);
    // Kept from the window that was rescaled while running, to be compared with one that starts at
    // that scale.
    const QSize size = Form->size();
    // Nothing is handed over to the new window, so what it knows can only come from the store.
    MakeForm();
    Form->show();
    QCOMPARE(Form->Parameters(), wanted);
    QCOMPARE(Form->size(), size);
    QCOMPARE(Form->ComputerPartner().Pace(), 200ms);
    // The dialog opens on them.
    TParameters shown;
    // Left by Cancel, so the dialog is only read and stores nothing.
    QVERIFY(Choose([&](TParametersDialog& d) { shown = d.Parameters(); }, false));
    QCOMPARE(shown, wanted);
}

void TestParameters::storedValues_data()
{
    // The raw bytes of the settings file. Empty content means that no file is written, and "<dir>"
    // asks for a folder in the file's place.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TParameters>("expected");
    TParameters defaults;
    QTest::newRow("no file") << QByteArray() << defaults;
    // The keys are written out by hand, so renaming one in the program fails here instead of
    // silently losing what people have stored.
    QTest::newRow("every choice") << QByteArray("[Parameters]\nScale=150\nPace=fast\nAskBeforeGivingUp=true\n"
                                                "NameWinner=true\nShowEveryThrow=true\nSound=false\n")
                                  << AllChanged();
    TParameters slow;
    slow.Pace = TPace::Slow;
    slow.ScalePercent = 200;
    QTest::newRow("slow at 200") << QByteArray("[Parameters]\nScale=200\nPace=slow\n") << slow;
    // A number that reads well but is not among the offered scales, so it falls back to the
    // default of 100 instead of going to the nearest one.
    QTest::newRow("a scale not offered") << QByteArray("[Parameters]\nScale=175\n") << defaults;
    QTest::newRow("a huge scale") << QByteArray("[Parameters]\nScale=100000000000000000000\n") << defaults;
    QTest::newRow("a negative scale") << QByteArray("[Parameters]\nScale=-200\n") << defaults;
    // QSettings splits a value at its commas into a list. Neither the first nor the last entry is
    // taken; both choices fall back to their defaults.
    QTest::newRow("a list") << QByteArray("[Parameters]\nScale=200, 150\nPace=fast, slow\n") << defaults;
    QTest::newRow("a variant") << QByteArray("[Parameters]\nScale=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QSize)\n")
                               << defaults;
    QTest::newRow("unknown pace") << QByteArray("[Parameters]\nPace=turbo\n") << defaults;
    // Only the words true and false count. The 1 would turn the question on and the 0 the sound
    // off, yet both stay at their defaults.
    QTest::newRow("numbers for yes and no") << QByteArray("[Parameters]\nAskBeforeGivingUp=1\nSound=0\n") << defaults;
    // The length is passed because the bytes begin with a zero, which would otherwise end the text
    // at once.
    QTest::newRow("binary junk") << QByteArray("\x00\xff[Parameters\n\x01=\x02\nScale=\xd0\n", 24) << defaults;
    QTest::newRow("a folder in its place") << QByteArray("<dir>") << defaults;
}

void TestParameters::storedValues()
{
    QFETCH(QByteArray, content);
    QFETCH(TParameters, expected);
    if (!content.isEmpty())
        QVERIFY(WriteSettingsFile(content));
    // Read on its own first, so a failure here lies in reading the store and a failure below in
    // how the window uses it.
    QCOMPARE(TPreferences().Parameters(), expected);
    // And the game starts with them.
    MakeForm();
    QCOMPARE(Form->Parameters(), expected);
    // A damaged file must not greet the player with a message.
    QVERIFY(Table->Log.Records.isEmpty());
    // The folder stands where the settings file belongs, so it is taken away again; rmdir removes
    // only an empty one.
    if (content == "<dir>")
        QDir().rmdir(QSettings().fileName());
}

void TestParameters::windowsAtEachScale_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("percent");
    // The window starts at 100 % by default, so this row comes down from 200 % to make the choice
    // a real change.
    QTest::newRow("100 %, from 200 %") << QStringLiteral("100 %") << 100;
    QTest::newRow("125 %") << QStringLiteral("125 %") << 125;
    QTest::newRow("150 %") << QStringLiteral("150 %") << 150;
    QTest::newRow("200 %") << QStringLiteral("200 %") << 200;
}

void TestParameters::windowsAtEachScale()
{
    QFETCH(QString, item);
    QFETCH(int, percent);
    TParameters from;
    from.ScalePercent = percent == 100 ? 200 : 100;
    Open(from);
    QVERIFY(Choose([&](TParametersDialog& d) { Select(d.ScaleBox, item); }));
    QCOMPARE(Form->ScalePercent(), percent);
    const double factor = percent / 100.0;
    const TMainDesign design;
    // Both factors are multiplied before any rounding. With a design ratio of 1.2 at 150 %, a
    // width of 7 gives 12.6 and so 13; rounding twice would give 8 and then 12.
    const double r = design.Ratio() * factor;
    // Every position, size and font of the design, scaled at once.
    QCOMPARE(Form->centralwidget->size(), ScaledSize(design.centralwidget->minimumSize(), r));
    QCOMPARE(Form->PlayerGroupBox->geometry(), Scaled(design.PlayerGroupBox->geometry(), r));
    QCOMPARE(Form->DiceGroupBox->geometry(), Scaled(design.DiceGroupBox->geometry(), r));
    QCOMPARE(Form->Image->geometry(), Scaled(design.Image->geometry(), r));
    QCOMPARE(Form->PartyBtn->geometry(), Scaled(design.PartyBtn->geometry(), r));
    // An edit box takes its height from its font, as in the design.
    const QRect edit = Scaled(design.PlayerCurrentScores->geometry(), r);
    QCOMPARE(Form->PlayerCurrentScores->pos(), edit.topLeft());
    QCOMPARE(Form->PlayerCurrentScores->width(), edit.width());
    // Fonts round down at a chosen scale, so no text outgrows its place.
    const auto font = [&](const QWidget* designed) {
        // For example, 10 pixels at a combined ratio of 1.875 give 18.75, which becomes 18 and not
        // 19. At 100 % the ordinary rounding holds. pixelSize() has a value here because TDesign
        // put the fonts into pixels.
        const int size = designed->font().pixelSize();
        return percent == 100 ? qRound(size * r) : int(size * r);
    };
    QCOMPARE(Form->Balance->font().pixelSize(), font(design.Balance));
    QCOMPARE(Form->L1->font().pixelSize(), font(design.L1));
    // The tool bar's layout places its buttons side by side, centred in its height.
    QCOMPARE(Form->NewGameItemBtn->x(), qRound(design.NewGameItemBtn->x() * r));
    QCOMPARE(Form->NewGameItemBtn->size(), ScaledSize(design.NewGameItemBtn->size(), r));
    QCOMPARE(Form->ToolBar->height(), qRound(design.ToolBar->height() * r));
    // Icons follow the chosen percentage alone and not the font's ratio: 16 pixels become 24 at
    // 150 % on any machine.
    QCOMPARE(Form->NewGameItemBtn->iconSize(), ScaledSize(design.NewGameItemBtn->iconSize(), factor));
    // And its glyph is drawn at that size, not kept at its own 16 pixels.
    const QImage strip(QStringLiteral(":/forms/glyphs/phone.png"));
    // The first square of the strip, as wide as the strip is high, is taken as the glyph in its
    // own size.
    const QRect designed = Drawn(strip.copy(0, 0, strip.height(), strip.height()));
    // The grab includes the button's background, which Drawn leaves out by the colour of the
    // corner.
    const QRect drawn = Drawn(Form->NewGameItemBtn->grab().toImage());
    if (percent == 100)
        QCOMPARE(drawn.size(), designed.size());
    // Scaling blurs the edges of the glyph, so its box may be off by 2 pixels each way: one 12
    // wide may measure 16 to 20 at 150 %.
    QVERIFY2(qAbs(drawn.width() - designed.width() * factor) <= 2 && qAbs(drawn.height() - designed.height() * factor) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    // The die's picture is drawn over its whole, larger area, smoothly: no
    // two neighbouring columns of the grab are copies of each other.
    const QImage die = Form->Image->grab().toImage();
    QCOMPARE(die.size(), Form->Image->size());
    // Plain doubling of pixels would make every second column a copy of the one before, about half
    // of them all. Fewer than a quarter may be: of 152 columns, no more than 37.
    if (percent == 200) {
        int same = 0;
        for (int x = 1; x < die.width(); ++x) {
            // Compares from the top and stops at the first pixel that differs, so only columns
            // alike over their whole height are counted.
            bool equal = true;
            for (int y = 0; y < die.height() && equal; ++y)
                equal = die.pixel(x, y) == die.pixel(x - 1, y);
            same += equal;
        }
        QVERIFY2(same < die.width() / 4, qPrintable(QString::number(same)));
    }
    // The border stays a line of the style's width.
    QCOMPARE(Form->PanelInfo->lineWidth(), 1);
    // The same window as a start at this scale, the same side throwing.
    Arrange(*Form, {.partnerActive = false});
    // Taken after Arrange, since the side to throw has its group box in bold and the start of a
    // game is drawn: two windows with different sides need not look alike.
    const QSize size = Form->size();
    QList<QRect> geometries;
    // findChildren goes through the widgets in the order of the tree, so the two lists can be
    // compared entry by entry.
    for (QWidget* w : Form->centralwidget->findChildren<QWidget*>())
        if (w->isVisible())
            geometries << w->geometry();
    // The second window starts at the stored scale, while the first was rescaled in use; both ways
    // must end in the same layout.
    MakeForm();
    Form->show();
    Arrange(*Form, {.partnerActive = false});
    QCOMPARE(Form->size(), size);
    QList<QRect> restarted;
    for (QWidget* w : Form->centralwidget->findChildren<QWidget*>())
        if (w->isVisible())
            restarted << w->geometry();
    QCOMPARE(restarted, geometries);
    // Every text fits its place.
    for (QLabel* label : Form->centralwidget->findChildren<QLabel*>()) {
        if (label->isVisible())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
    for (QPushButton* button : Form->centralwidget->findChildren<QPushButton*>())
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->objectName()));

    // The About box and the rules at the same scale.
    const TDesign<QDialog, Ui::TAboutBox> aboutDesign;
    const TDesign<QDialog, Ui::TRulesBox> rulesDesign;
    // The About box has a ratio of its own, from its own base font, so the main window's r is not
    // used for it.
    const double about = aboutDesign.Ratio() * factor;
    QSize aboutSize;
    QSize rulesSize;
    int rulesWidth = 0;
    TModalAnswer<> answer(
        [&](QDialog& modal) {
            // One answer serves both dialogs and tells them apart by type. The sizes are noted
            // while the dialog is open, and reject then lets the menu action return.
            if (auto* rules = qobject_cast<TRulesBox*>(&modal)) {
                rulesSize = rules->size();
                rulesWidth = rules->Rules->width();
            } else {
                aboutSize = modal.size();
            }
            modal.reject();
        },
        true);
    Form->AboutItem->trigger();
    QCOMPARE(aboutSize, ScaledSize(aboutDesign.size(), about));
    Form->RulesItem->trigger();
    // The width of the rules' text grows with the chosen percentage only; the font's ratio plays
    // no part in it.
    QCOMPARE(rulesWidth, qRound(rulesDesign.Rules->minimumWidth() * factor));
    QVERIFY(rulesSize.isValid());
    const QRect screen = Form->screen()->availableGeometry();
    // The frame is counted too, so at 200 % this needs a screen that really holds the enlarged
    // window. The smaller screen has its own test, tooBigForTheScreen.
    QVERIFY(screen.contains(Form->frameGeometry()));
}

void TestParameters::largestFittingScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("used");
    // At 200 % this window takes 738 by 500, at 150 % about 554 by 375, at 125 % about 462 by 313.
    // The rows sit on or just below these limits.
    const QSize window(369, 250);
    QTest::newRow("all fit") << QSize(1280, 1024) << 200 << 200;
    QTest::newRow("just fits") << QSize(738, 500) << 200 << 200;
    QTest::newRow("a pixel too narrow") << QSize(737, 1000) << 200 << 150;
    QTest::newRow("a pixel too low") << QSize(1000, 499) << 200 << 150;
    // 500 by 320 is too narrow for 150 % but holds 125 %.
    QTest::newRow("only 125") << QSize(500, 320) << 200 << 125;
    // The screen is smaller than the window at 100 %, and 100 is still the answer: the function
    // does not go below the smallest scale offered.
    QTest::newRow("smaller than the design") << QSize(300, 200) << 150 << 100;
    // Room for more does not matter: the result is never above what was wanted.
    QTest::newRow("wanted is less") << QSize(1280, 1024) << 125 << 125;
}

void TestParameters::largestFittingScale()
{
    QFETCH(QSize, available);
    QFETCH(int, wanted);
    QFETCH(int, used);
    // Sizes go in directly, so the limits can be tried to the pixel whatever screen the test runs
    // on.
    QCOMPARE(LargestFittingPercent(QSize(369, 250), available, wanted, {ScalePercents.begin(), ScalePercents.end()}),
             used);
}

// Run on a 640 × 480 screen by its own ctest entry: 200 % cannot fit there.
void TestParameters::tooBigForTheScreen()
{
    Open();
    const QSize screen = Form->screen()->availableGeometry().size();
    // The window is still at 100 % here, so twice its width is what 200 % would need.
    if (screen.width() >= Form->width() * 2)
        QSKIP("the screen takes the window at 200 %");
    QString note;
    QVERIFY(Choose([&](TParametersDialog& d) {
        Select(d.ScaleBox, QStringLiteral("200 %"));
        // Read while the dialog is open. A hidden note counts as no text, so the comparison below
        // fails if the warning was not on view.
        note = d.ScaleNote->isVisible() ? d.ScaleNote->text() : QString();
    }));
    const int used = Form->ScalePercent();
    QVERIFY(used < 200);
    // The percentage named in the warning must be the one the window then really took, which is
    // only known after OK.
    QCOMPARE(note, QStringLiteral("Окно в 200 % не помещается на экране: будет %1 %.").arg(used));
    // The choice is kept for a bigger screen; the window takes what fits.
    QCOMPARE(Form->Parameters().ScalePercent, 200);
    QVERIFY(Form->screen()->availableGeometry().contains(Form->frameGeometry()));
    const TMainDesign design;
    QCOMPARE(Form->centralwidget->size(), ScaledSize(design.centralwidget->minimumSize(), design.Ratio() * used / 100.0));
}

void TestParameters::giveUpQuestion_data()
{
    QTest::addColumn<QString>("answer");
    // These words are only this test's codes for a way to answer; the handler below turns them
    // into a key press or a click.
    QTest::addColumn<bool>("givenUp");
    QTest::newRow("Esc") << QStringLiteral("escape") << false;
    QTest::newRow("Enter takes the default") << QStringLiteral("enter") << false;
    QTest::newRow("Нет clicked") << QStringLiteral("no") << false;
    QTest::newRow("Да clicked") << QStringLiteral("yes") << true;
}

// The real box, answered as a person answers it.
void TestParameters::giveUpQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, givenUp);
    TParameters ask;
    ask.AskBeforeGivingUp = true;
    Open(ask);
    Table->Log.Pause(); // the real box
    TGame& g = Form->CurrentGame;
    // The Partner has 12 points in the current turn, not yet in the sum, so a refusal that dropped
    // or banked them would be seen.
    Arrange(*Form, {.partnerActive = true, .partnerSum = 40, .playerSum = 30, .partnerCurrent = 12});
    // Counted after the position is set up, to show later that a refused surrender added no move
    // to the record.
    const std::size_t moves = g.Records().back().MoveCount();
    QString text;
    bool noIsDefault = false;
    bool noIsEscape = false;
    // Must be in place before the click below, which does not return until the box is closed.
    TModalAnswer<QMessageBox> reply([&](QMessageBox& box) {
        text = box.text();
        // Enter presses the default button and Esc the escape button, so both have to be No for a
        // hasty key not to lose the game.
        noIsDefault = box.defaultButton() == box.button(QMessageBox::No);
        noIsEscape = box.escapeButton() == box.button(QMessageBox::No);
        if (answer == "escape")
            QTest::keyClick(&box, Qt::Key_Escape);
        else if (answer == "enter")
            QTest::keyClick(&box, Qt::Key_Return);
        else
            QTest::mouseClick(box.button(answer == "yes" ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    QTest::mouseClick(Form->PartyBtn, Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("Сдаться и отдать партию?"));
    QVERIFY(noIsDefault);
    QVERIFY(noIsEscape);
    // It is the Partner who gives up here, so the victory goes to the Player.
    QCOMPARE(g.Player.GetVictoryCount(), givenUp ? 1 : 0);
    if (!givenUp) {
        // Everything as it was.
        QCOMPARE(g.GetGameCount(), 1);
        QVERIFY(g.PartnerActive);
        QCOMPARE(g.Partner.GetSumScores(), 40);
        QCOMPARE(g.Partner.GetCurrentScores(), 12);
        QCOMPARE(g.Player.GetSumScores(), 30);
        QCOMPARE(g.Records().back().MoveCount(), moves);
        QCOMPARE(Form->PartnerCurrentScores->text(), QStringLiteral("12"));
    } else {
        QCOMPARE(g.GetGameCount(), 2);
        // The abandoned game stays in the records as the first entry, marked as given up; the
        // second game is the new one.
        QCOMPARE(g.Records()[0].Outcome(), TOutcome::GivenUp);
    }
}

void TestParameters::winnerText_data()
{
    QTest::addColumn<TSide>("holder");
    QTest::addColumn<int>("playerSum");
    QTest::addColumn<int>("partnerSum");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<bool>("givesUp");
    QTest::addColumn<QString>("text");
    // The winner's points come first, whichever side won: 115 and 6 give 121 : 98 here, 117 and 6
    // give 123 : 98 in the next row.
    QTest::newRow("the Player wins") << TSide::Player << 115 << 98 << false << false
                                     << QStringLiteral("Победил Игрок, 121 : 98. Новая Игра!");
    QTest::newRow("the Partner wins") << TSide::Partner << 98 << 117 << false << false
                                      << QStringLiteral("Победил Партнер, 123 : 98. Новая Игра!");
    QTest::newRow("the computer wins") << TSide::Partner << 98 << 117 << true << false
                                       << QStringLiteral("Победил Партнер, 123 : 98. Новая Игра!");
    QTest::newRow("the Player gives up") << TSide::Player << 10 << 20 << false << true
                                         << QStringLiteral("Игрок сдался. Новая Игра!");
    QTest::newRow("the Partner gives up") << TSide::Partner << 10 << 20 << false << true
                                          << QStringLiteral("Партнер сдался. Новая Игра!");
    // The turn is with the computer, but it is the person who presses the button, so the text
    // names the Player and not the side to throw.
    QTest::newRow("the person gives up to the computer")
        << TSide::Partner << 10 << 20 << true << true << QStringLiteral("Игрок сдался. Новая Игра!");
}

void TestParameters::winnerText()
{
    QFETCH(TSide, holder);
    QFETCH(int, playerSum);
    QFETCH(int, partnerSum);
    QFETCH(bool, computer);
    QFETCH(bool, givesUp);
    QFETCH(QString, text);
    TParameters named;
    named.NameWinner = true;
    Open(named);
    TGame& g = Form->CurrentGame;
    if (computer) {
        Form->NoviceItem->trigger();
        Form->ComputerPartnerItem->trigger();
        // An hour keeps the computer from moving before the person can give up; 5 ms let it win
        // without a long wait.
        Form->ComputerPartner().SetPace(givesUp ? 1h : 5ms);
    }
    // Scripted before Arrange, whose refresh may set the computer going. The 6 wins, and the 2
    // then gives the next game to the Player, so the computer does not play on.
    g.Dice.ScriptThrows({6, 2});
    Arrange(*Form, {.partnerActive = holder == TSide::Partner, .partnerSum = partnerSum, .playerSum = playerSum});
    // Three ways to the end: the button for giving up, the step button of the side to throw, or,
    // for the computer, no click at all.
    if (givesUp)
        QTest::mouseClick(Form->PartyBtn, Qt::LeftButton);
    else if (!computer)
        QTest::mouseClick(holder == TSide::Player ? Form->Step : Form->Button1, Qt::LeftButton);
    // Retried because the computer's winning throw comes from a timer.
    QTRY_COMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{text});
    // Shown over the new game's board.
    QCOMPARE(g.GetGameCount(), 2);
    QCOMPARE(Form->PlayerSumScores->text(), QStringLiteral("0"));
}

// The die grabbed again and again: a face thrown again goes blank first.
void TestParameters::everyThrowSeen()
{
    for (bool on : {true, false}) {
        TParameters every;
        every.ShowEveryThrow = on;
        Open(every);
        TGame& g = Form->CurrentGame;
        Arrange(*Form, {.partnerActive = false});
        // Gives a picture of the empty die to compare the covered one with.
        QTest::mouseClick(Form->ClearImageBtn, Qt::LeftButton);
        const QImage blank = Form->Image->grab().toImage();
        // The second 4 repeats a face and is the one that may be covered; the 5 is new again.
        g.Dice.ScriptThrows({4, 4, 5});
        QTest::mouseClick(Form->Step, Qt::LeftButton);
        const QImage four = Form->Image->grab().toImage();
        QVERIFY(four != blank);
        // From before the throw that covers the die: the cover cannot end sooner.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(Form->Step, Qt::LeftButton);
        // The refresh is done when the command returns; only the picture waits.
        QCOMPARE(Form->Image->accessibleName(), QStringLiteral("Кубик: 4"));
        // The score already counts both throws, 4 and 4, while the die may still be blank.
        QCOMPARE(Form->PlayerCurrentScores->text(), QStringLiteral("8"));
        QCOMPARE(Form->Image->Covered(), on);
        // With the choice off, the same 4 simply stays in view.
        QCOMPARE(Form->Image->grab().toImage(), on ? blank : four);
        // Passes at once when nothing was covered.
        QTRY_VERIFY_WITH_TIMEOUT(!Form->Image->Covered(), 5000);
        const qint64 blankFor = clock.elapsed();
        // Once the cover has ended, the same face is back.
        QCOMPARE(Form->Image->grab().toImage(), four);
        if (on)
            QVERIFY2(blankFor >= 90, qPrintable(QString::number(blankFor)));
        // A new face shows at once.
        QTest::mouseClick(Form->Step, Qt::LeftButton);
        const QImage five = Form->Image->grab().toImage();
        QVERIFY(five != blank);
        QVERIFY(five != four);
        // Takes the window down by hand so that the second round opens one with the other choice.
        // Qt Test calls cleanup once more after the last round, with no window open.
        cleanup();
    }
}

// The window rebuilt at another scale shows what it showed: a blank die stays
// blank, a face stays that face.
void TestParameters::aNewScaleKeepsTheDie()
{
    Open();
    Arrange(*Form, {.partnerActive = false});
    // The 4 is thrown before the first change of scale and the 5 between the two.
    Form->CurrentGame.Dice.ScriptThrows({4, 5});
    QTest::mouseClick(Form->Step, Qt::LeftButton);
    QCOMPARE(Form->Image->accessibleName(), QStringLiteral("Кубик: 4"));
    QTest::mouseClick(Form->ClearImageBtn, Qt::LeftButton);
    // The picture itself and not a grab: a grab grows with the scale and could not be compared
    // across two of them.
    const QImage blank = Form->Image->Picture();
    QVERIFY(Choose([](TParametersDialog& d) { Select(d.ScaleBox, QStringLiteral("150 %")); }));
    QCOMPARE(Form->ScalePercent(), 150);
    QCOMPARE(Form->Image->accessibleName(), QStringLiteral("Кубик: пусто"));
    // The last throw was a 4, so a rebuilt window that drew its die from the game instead of from
    // what was shown would bring the face back.
    QVERIFY(Form->Image->Picture() == blank);
    QTest::mouseClick(Form->Step, Qt::LeftButton);
    const QImage five = Form->Image->Picture();
    QVERIFY(Choose([](TParametersDialog& d) { Select(d.ScaleBox, QStringLiteral("100 %")); }));
    QCOMPARE(Form->ScalePercent(), 100);
    QCOMPARE(Form->Image->accessibleName(), QStringLiteral("Кубик: 5"));
    QVERIFY(Form->Image->Picture() == five);
    // 4 and 5: the running turn came through both changes of scale.
    QCOMPARE(Form->PlayerCurrentScores->text(), QStringLiteral("9"));
    QVERIFY(Table->Log.Records.isEmpty());
}

void TestParameters::computerOnTheToolBar_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<TStrength>("strength");
    QTest::addColumn<QString>("text");
    QTest::newRow("two people") << false << TStrength::Master << QString();
    QTest::newRow("Новичок") << true << TStrength::Novice << QStringLiteral("Компьютер: Новичок");
    QTest::newRow("Любитель") << true << TStrength::Amateur << QStringLiteral("Компьютер: Любитель");
    QTest::newRow("Мастер") << true << TStrength::Master << QStringLiteral("Компьютер: Мастер");
}

void TestParameters::computerOnTheToolBar()
{
    QFETCH(bool, computer);
    QFETCH(TStrength, strength);
    QFETCH(QString, text);
    Open();
    const TMainDesign design;
    // Taken three times, before, with and after the label, to show that the label does not push
    // the buttons aside.
    const auto buttons = [this] {
        QList<QRect> out;
        for (QToolButton* b : {Form->GameExitItemBtn, Form->NewGameItemBtn, Form->StepItemBtn})
            out << b->geometry();
        return out;
    };
    const QList<QRect> designed = buttons();
    QCOMPARE(designed.first().size(), ScaledSize(design.GameExitItemBtn->size(), design.Ratio()));
    QLabel* label = nullptr;
    // Found by what a screen reader is told about it.
    for (QLabel* l : Form->ToolBar->findChildren<QLabel*>())
        if (l->accessibleDescription() == QStringLiteral("Компьютер"))
            label = l;
    QVERIFY(label);
    // Indexed by the value of TStrength, so the items must stand in the order of that type:
    // novice, amateur, master.
    QAction* items[] = {Form->NoviceItem, Form->AmateurItem, Form->MasterItem};
    items[static_cast<int>(strength)]->trigger();
    if (computer) {
        Form->ComputerPartnerItem->trigger();
        // Keeps the computer from playing while the tool bar is looked at.
        Form->ComputerPartner().SetPace(1h);
    }
    // Lets a pending layout of the tool bar take place before places are compared.
    QApplication::processEvents();
    QCOMPARE(label->isVisible(), computer);
    QCOMPARE(buttons(), designed);
    if (!computer) {
        // Nothing else came onto the tool bar.
        for (QWidget* w : Form->ToolBar->findChildren<QWidget*>())
            QVERIFY2(!w->isVisible() || qobject_cast<QToolButton*>(w), w->metaObject()->className());
        return;
    }
    QCOMPARE(label->text(), text);
    // Flush with the right end of the tool bar. The next check makes sure that it starts beyond
    // the last button and does not cover it.
    QCOMPARE(label->geometry().right(), Form->ToolBar->contentsRect().right());
    QVERIFY(label->x() > Form->StepItemBtn->geometry().right());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    // A click opens the strength menu; choosing from it renames the label.
    QTest::mouseClick(label, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activePopupWidget(), Form->StrengthMenu);
    // Always a strength other than the current one, so that the label has to change.
    QAction* other = strength == TStrength::Novice ? Form->AmateurItem : Form->NoviceItem;
    Form->StrengthMenu->setActiveAction(other);
    QTest::keyClick(Form->StrengthMenu, Qt::Key_Return);
    QTRY_VERIFY(!Form->StrengthMenu->isVisible());
    QVERIFY(other->isChecked());
    QCOMPARE(label->text(), QStringLiteral("Компьютер: %1").arg(other->text()));
    // One choice in the menu must reach the tick, the label and the store alike.
    QCOMPARE(TPreferences().ComputerStrength(), other == Form->NoviceItem ? TStrength::Novice : TStrength::Amateur);
    // Off again: the designed tool bar.
    Form->ComputerPartnerItem->trigger();
    QApplication::processEvents();
    QVERIFY(!label->isVisible());
    QCOMPARE(buttons(), designed);
}

void TestParameters::computerInStepWithTheMenus()
{
    Open();
    Form->AmateurItem->trigger();
    Form->ComputerPartnerItem->trigger();
    Form->ComputerPartner().SetPace(1h);
    // Filled in while the dialog is open and checked after it has closed, when its controls can no
    // longer be asked.
    bool shownOn = false;
    QString shownStrength;
    QVERIFY(Choose([&](TParametersDialog& d) {
        // Read before anything is changed, so this is what the menus passed on to the dialog; the
        // two changes below then go the other way.
        shownOn = d.ComputerBox->isChecked();
        shownStrength = d.StrengthBox->currentText();
        Check(d.ComputerBox, false);
        Select(d.StrengthBox, QStringLiteral("Новичок"));
    }));
    QVERIFY(shownOn);
    QCOMPARE(shownStrength, QStringLiteral("Любитель"));
    QVERIFY(!Form->ComputerPartnerItem->isChecked());
    // The tick in the menu, the computer player itself and the store are checked one by one, since
    // each could fall behind the others.
    QVERIFY(!Form->ComputerPartner().IsOn());
    QVERIFY(Form->NoviceItem->isChecked());
    QCOMPARE(Form->ComputerPartner().Strength(), TStrength::Novice);
    QVERIFY(!TPreferences().ComputerPartner());
    QCOMPARE(TPreferences().ComputerStrength(), TStrength::Novice);
    // The second opening shows that the dialog follows its own last result, and that the computer
    // can be switched on from here as well as off.
    QVERIFY(Choose([&](TParametersDialog& d) {
        shownOn = d.ComputerBox->isChecked();
        shownStrength = d.StrengthBox->currentText();
        Check(d.ComputerBox, true);
    }));
    QVERIFY(!shownOn);
    QCOMPARE(shownStrength, QStringLiteral("Новичок"));
    QVERIFY(Form->ComputerPartnerItem->isChecked());
    QVERIFY(Form->ComputerPartner().IsOn());
    QVERIFY(TPreferences().ComputerPartner());
}

ZERADEZA_TEST_MAIN(TestParameters)
#include "tst_parameters.moc"
