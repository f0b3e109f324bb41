#include "AboutBox.h"
#include "ComputerPartner.h"
#include "DisplayCheck.h"
#include "MainForm.h"
#include "PracticeWindow.h"
#include "ReviewWindow.h"
#include "RulesBox.h"
#include "StatisticsWindow.h"
#include "StrategyWindow.h"
#include "TestSupport.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <chrono>
#include <functional>

// Every command from the keyboard, with the focus where a person's is after
// start-up: in the victory box of the side that throws.
class TestKeyboard : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void menusShowTheKeys_data();
    void menusShowTheKeys();
    void everyPressActsAfterAMenu_data();
    void everyPressActsAfterAMenu();
    void aModalBoxKeepsTheGameKeys();
    void rulesNameEveryKey_data();
    void rulesNameEveryKey();
};

void TestKeyboard::initTestCase()
{
    AboutBox = new TAboutBox;
}

void TestKeyboard::cleanupTestCase()
{
    delete AboutBox;
}

void TestKeyboard::init()
{
    SetUp();
}

void TestKeyboard::cleanup()
{
    TearDown();
}

namespace {

struct TKey
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Presses the keys into whatever has the focus (an opened menu takes them
// from there), closing the modal window they open and naming its class.
QString Press(const QList<TKey>& keys)
{
    QString opened;
    TModalAnswer<> answer(
        [&](QDialog& modal) {
            opened = QString::fromLatin1(modal.metaObject()->className());
            modal.reject();
        },
        true);
    for (const TKey& k : keys) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                          : QApplication::focusWidget()     ? QApplication::focusWidget()
                                                            : QApplication::activeWindow();
        // QTest makes up the text of ASCII keys only; a Cyrillic letter brings its own.
        const QString text = k.key > 0xff ? QString(QChar(k.key)).toLower() : QString();
        if (text.isEmpty())
            QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.modifiers);
        else
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(k.key), text, k.modifiers);
    }
    return opened;
}

// The Player holds the die on 40 banked and 7 this turn, the window is active
// and the focus in the Player's victory box. False if the window system never
// made it so.
[[nodiscard]] bool ShowWithPlayerTurn(TMainForm& form)
{
    Arrange(form, {.partnerActive = false, .playerSum = 40, .playerCurrent = 7});
    if (!ShowActive(form))
        return false;
    form.PlayerVictoryCount->setFocus();
    return QTest::qWaitFor([&form] { return QApplication::focusWidget() == form.PlayerVictoryCount; });
}

} // namespace

Q_DECLARE_METATYPE(TKey)

void TestKeyboard::keys_data()
{
    QTest::addColumn<QString>("window"); // where the keys are pressed
    QTest::addColumn<QList<TKey>>("keys");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("opens"); // the modal window's class, if any

    const QString game = QStringLiteral("game");
    QTest::newRow("Enter throws") << game << QList<TKey>{{Qt::Key_Return}} << "throw" << "";
    QTest::newRow("keypad Enter throws") << game << QList<TKey>{{Qt::Key_Enter, Qt::KeypadModifier}} << "throw" << "";
    QTest::newRow("Esc passes") << game << QList<TKey>{{Qt::Key_Escape}} << "pass" << "";
    QTest::newRow("Ctrl+N new game") << game << QList<TKey>{{Qt::Key_N, Qt::ControlModifier}} << "new game" << "";
    QTest::newRow("Ctrl+Q exit") << game << QList<TKey>{{Qt::Key_Q, Qt::ControlModifier}} << "exit" << "";
    QTest::newRow("Ctrl+H hint") << game << QList<TKey>{{Qt::Key_H, Qt::ControlModifier}} << "hint" << "";
    QTest::newRow("Ctrl+M computer") << game << QList<TKey>{{Qt::Key_M, Qt::ControlModifier}} << "computer" << "";
    QTest::newRow("F1 rules") << game << QList<TKey>{{Qt::Key_F1}} << "none" << "TRulesBox";
    // The Help menu by its mnemonic, then its second item.
    QTest::newRow("Alt+С, Down, Enter: About")
        << game << QList<TKey>{{0x0421, Qt::AltModifier}, {Qt::Key_Down}, {Qt::Key_Return}} << "none" << "TAboutBox";
    QTest::newRow("Alt+С, Enter: rules") << game << QList<TKey>{{0x0421, Qt::AltModifier}, {Qt::Key_Return}}
                                         << "none" << "TRulesBox";

    // The game's own keys act from the review and the statistics as from the
    // game's window; Enter and Esc keep their meaning there.
    for (const char* window : {"review", "statistics"}) {
        QTest::addRow("%s: Ctrl+N new game", window) << window << QList<TKey>{{Qt::Key_N, Qt::ControlModifier}}
                                                     << "new game" << "";
        QTest::addRow("%s: Ctrl+Q exit", window) << window << QList<TKey>{{Qt::Key_Q, Qt::ControlModifier}} << "exit"
                                                 << "";
        QTest::addRow("%s: Ctrl+H hint", window) << window << QList<TKey>{{Qt::Key_H, Qt::ControlModifier}} << "hint"
                                                 << "";
        QTest::addRow("%s: Ctrl+M computer", window) << window << QList<TKey>{{Qt::Key_M, Qt::ControlModifier}}
                                                     << "computer" << "";
        QTest::addRow("%s: Ctrl+R review", window) << window << QList<TKey>{{Qt::Key_R, Qt::ControlModifier}}
                                                   << "review" << "";
        QTest::addRow("%s: Ctrl+T statistics", window) << window << QList<TKey>{{Qt::Key_T, Qt::ControlModifier}}
                                                       << "statistics" << "";
        QTest::addRow("%s: Ctrl+P practice", window) << window << QList<TKey>{{Qt::Key_P, Qt::ControlModifier}}
                                                     << "practice" << "";
        QTest::addRow("%s: Ctrl+G strategy", window) << window << QList<TKey>{{Qt::Key_G, Qt::ControlModifier}}
                                                     << "strategy" << "";
        QTest::addRow("%s: Ctrl+, parameters", window) << window << QList<TKey>{{Qt::Key_Comma, Qt::ControlModifier}}
                                                       << "none" << "TParametersDialog";
        QTest::addRow("%s: F1 rules", window) << window << QList<TKey>{{Qt::Key_F1}} << "none" << "TRulesBox";
        // Esc keeps its meaning there: it closes the window and passes nothing.
        QTest::addRow("%s: Esc closes", window) << window << QList<TKey>{{Qt::Key_Escape}} << "close" << "";
    }
    QTest::addRow("review: Enter does nothing") << "review" << QList<TKey>{{Qt::Key_Return}} << "none" << "";
    QTest::addRow("review: keypad Enter does nothing")
        << "review" << QList<TKey>{{Qt::Key_Enter, Qt::KeypadModifier}} << "none" << "";
}

void TestKeyboard::keys()
{
    QFETCH(QString, window);
    QFETCH(QList<TKey>, keys);
    QFETCH(QString, command);
    QFETCH(QString, opens);

    TMainForm& form = MakeForm();
    TGame& g = form.CurrentGame;
    QVERIFY(ShowWithPlayerTurn(form));
    g.Dice.ScriptThrows({5, 2});
    const int games = g.GetGameCount();
    const std::size_t moves = g.Records().back().MoveCount();

    // The review or the statistics, opened and active, where the keys go instead.
    QWidget* other = nullptr;
    if (window != QLatin1String("game")) {
        const bool review = window == QLatin1String("review");
        (review ? form.ReviewItem : form.StatisticsItem)->trigger();
        other = review ? static_cast<QWidget*>(form.ReviewWindow()) : form.StatisticsWindow();
        QVERIFY(other);
        other->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), other);
    }

    QCOMPARE(Press(keys), opens);

    if (command == QLatin1String("throw")) {
        QCOMPARE(g.Player.GetCurrentScores(), 12);
    } else if (command == QLatin1String("pass")) {
        QVERIFY(g.PartnerActive);
        QCOMPARE(g.Player.GetSumScores(), 47);
    } else if (command == QLatin1String("new game")) {
        QCOMPARE(g.GetGameCount(), games + 1);
    } else if (command == QLatin1String("exit")) {
        QVERIFY(!form.isVisible());
    } else if (command == QLatin1String("hint")) {
        QTRY_COMPARE_WITH_TIMEOUT(Table->Log.Count(TDialogRecord::Message), 1, 20000);
        QVERIFY(Table->Log.Texts(TDialogRecord::Message).first().startsWith(QStringLiteral("Шанс Игрока на победу: ")));
    } else if (command == QLatin1String("computer")) {
        QVERIFY(form.ComputerPartnerItem->isChecked());
        QVERIFY(form.ComputerPartner().IsOn());
    } else if (command == QLatin1String("review")) {
        QVERIFY(form.ReviewWindow() && form.ReviewWindow()->isVisible());
    } else if (command == QLatin1String("statistics")) {
        QVERIFY(form.StatisticsWindow() && form.StatisticsWindow()->isVisible());
    } else if (command == QLatin1String("practice")) {
        QVERIFY(form.PracticeWindow() && form.PracticeWindow()->isVisible());
    } else if (command == QLatin1String("strategy")) {
        QVERIFY(form.StrategyWindow() && form.StrategyWindow()->isVisible());
    } else if (command == QLatin1String("close")) {
        QVERIFY(!other->isVisible());
    }
    if (!other) {
        if (command != QLatin1String("throw") && command != QLatin1String("pass")
            && command != QLatin1String("new game"))
            QVERIFY2(g.Player.GetCurrentScores() == 7 && g.GetGameCount() == games, "no other command ran");
    } else {
        if (command != QLatin1String("close") && command != QLatin1String("exit"))
            QVERIFY(other->isVisible());
        if (command != QLatin1String("new game"))
            QVERIFY2(g.Player.GetCurrentScores() == 7 && !g.PartnerActive && g.GetGameCount() == games
                         && g.Records().back().MoveCount() == moves,
                     "neither a throw nor a pass, nor any other command");
    }
    if (command != QLatin1String("hint"))
        QVERIFY(Table->Log.Records.isEmpty());
    // The keys went to their commands, not into the box.
    if (!other)
        QCOMPARE(DisplayMismatches(form), QStringList());
}

void TestKeyboard::menusShowTheKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::newRow("throw") << "UseDiceItem" << "Return, Enter";
    QTest::newRow("pass") << "NextItem" << "Esc";
    QTest::newRow("new game") << "NewGameItem" << "Ctrl+N";
    QTest::newRow("exit") << "GameExitItem" << "Ctrl+Q";
    QTest::newRow("hint") << "HintItem" << "Ctrl+H";
    QTest::newRow("computer") << "ComputerPartnerItem" << "Ctrl+M";
    QTest::newRow("review") << "ReviewItem" << "Ctrl+R";
    QTest::newRow("statistics") << "StatisticsItem" << "Ctrl+T";
    QTest::newRow("practice") << "PracticeItem" << "Ctrl+P";
    QTest::newRow("strategy") << "StrategyItem" << "Ctrl+G";
    QTest::newRow("parameters") << "ParametersItem" << "Ctrl+,";
    QTest::newRow("rules") << "RulesItem" << "F1";
}

void TestKeyboard::menusShowTheKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    TMainForm& form = MakeForm();
    auto* item = form.findChild<QAction*>(action);
    QVERIFY(item);
    QStringList shown;
    for (const QKeySequence& k : item->shortcuts())
        shown << k.toString(QKeySequence::PortableText);
    QCOMPARE(shown.join(QStringLiteral(", ")), keys);
}

// What a person does with the menus before pressing a key again.
enum class TMenuStep { ClickHoMenu, ClickGameMenu, ClickPanel, AltHo, AltHelp, AltAlone, F10, Esc };

Q_DECLARE_METATYPE(TMenuStep)

void TestKeyboard::everyPressActsAfterAMenu_data()
{
    QTest::addColumn<QList<TMenuStep>>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("computer");
    using S = TMenuStep;
    const QList<QPair<const char*, QList<S>>> ways = {
        {"nothing", {}},
        {"menu clicked, closed by Esc, panel clicked", {S::ClickHoMenu, S::Esc, S::ClickPanel}},
        {"menu clicked, closed by Esc", {S::ClickHoMenu, S::Esc}},
        {"Игра clicked, closed by Esc", {S::ClickGameMenu, S::Esc}},
        {"menu clicked, closed by a click on the panel", {S::ClickHoMenu, S::ClickPanel}},
        {"menu clicked twice", {S::ClickHoMenu, S::ClickHoMenu}},
        {"one menu clicked, then another, closed by Esc", {S::ClickGameMenu, S::ClickHoMenu, S::Esc}},
        {"Alt+Х, closed by Esc", {S::AltHo, S::Esc}},
        {"Alt+Х, closed by Esc, panel clicked", {S::AltHo, S::Esc, S::ClickPanel}},
        {"Alt+Х twice, each closed by Esc", {S::AltHo, S::Esc, S::AltHo, S::Esc}},
        {"Alt+С, closed by a click on the panel", {S::AltHelp, S::ClickPanel}},
        {"two menus, each closed by Esc", {S::AltHelp, S::Esc, S::ClickHoMenu, S::Esc}},
        {"menu clicked and closed by Esc, then Alt+Х closed by Esc", {S::ClickGameMenu, S::Esc, S::AltHo, S::Esc}},
        {"Alt alone", {S::AltAlone}},
        {"Alt alone twice", {S::AltAlone, S::AltAlone}},
        {"F10", {S::F10}},
        {"F10, then the panel clicked", {S::F10, S::ClickPanel}},
    };
    for (bool computer : {false, true}) {
        const char* mode = computer ? "against the computer" : "two people";
        for (const auto& [name, steps] : ways) {
            QTest::addRow("%s, %s; Esc", mode, name) << steps << int(Qt::Key_Escape) << computer;
            QTest::addRow("%s, %s; Enter", mode, name) << steps << int(Qt::Key_Return) << computer;
        }
    }
}

namespace {

// Moves of the game in play made by the side.
int MovesOf(const TGame& game, TSide side)
{
    const std::vector<TMove> moves = game.Records().back().Moves();
    return static_cast<int>(std::count_if(moves.begin(), moves.end(), [side](const TMove& m) { return m.Side == side; }));
}

} // namespace

// However the menus were used before, every press of Enter or Esc after
// them is one throw or one pass of the side that holds the die, several
// presses in a row as well as the first: the die changes hands once per Esc.
void TestKeyboard::everyPressActsAfterAMenu()
{
    QFETCH(QList<TMenuStep>, steps);
    QFETCH(int, key);
    QFETCH(bool, computer);

    TMainForm& form = MakeForm();
    TGame& g = form.CurrentGame;
    if (computer) {
        // The Новичок needs no strategy; it plays its turn at once.
        form.ComputerPartner().SetPace(std::chrono::milliseconds(1));
        form.NoviceItem->trigger();
        form.ComputerPartnerItem->trigger();
    }
    QVERIFY(ShowWithPlayerTurn(form));
    // No one in the faces: the turns end by passing only, and nobody reaches 120.
    g.Dice.ScriptThrows({5, 2, 3, 4, 2, 3, 2, 2, 3, 2, 4, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 2, 3, 2});

    QMenuBar* bar = form.menuBar();
    const auto clickMenu = [&](QMenu* menu) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    };
    for (TMenuStep step : steps) {
        switch (step) {
        case TMenuStep::ClickHoMenu:
            clickMenu(form.N2);
            break;
        case TMenuStep::ClickGameMenu:
            clickMenu(form.N1);
            break;
        case TMenuStep::ClickPanel:
            // Where a popup is open, the click lands on the window below it.
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::mouseClick(popup, Qt::LeftButton, {},
                                  popup->mapFromGlobal(form.PanelInfo->mapToGlobal(QPoint(5, 5))));
            else
                QTest::mouseClick(form.PanelInfo, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case TMenuStep::AltHo:
            Press({{0x0425, Qt::AltModifier}});
            break;
        case TMenuStep::AltHelp:
            Press({{0x0421, Qt::AltModifier}});
            break;
        case TMenuStep::AltAlone:
            Press({{Qt::Key_Alt, Qt::AltModifier}});
            break;
        case TMenuStep::F10:
            Press({{Qt::Key_F10}});
            break;
        case TMenuStep::Esc:
            Press({{Qt::Key_Escape}});
            break;
        }
        QTest::qWait(50);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(g.Player.GetCurrentScores(), 7); // nothing but the menus so far
    QCOMPARE(g.Records().back().MoveCount(), std::size_t(0));

    for (int press = 1; press <= 4; ++press) {
        const int player = MovesOf(g, TSide::Player);
        const int partner = MovesOf(g, TSide::Partner);
        const bool partnerHeld = g.PartnerActive;
        const int turn = g.Player.GetCurrentScores();
        Press({{key}});
        if (computer) // the computer plays its turn and hands the die back
            QTRY_VERIFY_WITH_TIMEOUT(!g.PartnerActive, 5000);
        QCOMPARE(MovesOf(g, partnerHeld ? TSide::Partner : TSide::Player),
                 (partnerHeld ? partner : player) + 1);
        if (key == Qt::Key_Escape) {
            if (!computer) {
                QVERIFY2(g.PartnerActive != partnerHeld, qPrintable(QStringLiteral("press %1 kept the die").arg(press)));
                QCOMPARE(MovesOf(g, partnerHeld ? TSide::Player : TSide::Partner), partnerHeld ? player : partner);
            } else {
                QVERIFY(MovesOf(g, TSide::Partner) > partner);
            }
        } else {
            QCOMPARE(g.PartnerActive, partnerHeld);
            QVERIFY(g.Player.GetCurrentScores() > turn);
            QCOMPARE(MovesOf(g, TSide::Partner), partner);
        }
    }
    // Esc gives the keyboard back to the window.
    if (key == Qt::Key_Escape)
        QVERIFY(QApplication::focusWidget() != bar);
    QVERIFY(Table->Log.Records.isEmpty());
}

// A modal box holds the game: the game's keys pressed in it do nothing.
void TestKeyboard::aModalBoxKeepsTheGameKeys()
{
    TMainForm& form = MakeForm();
    TGame& g = form.CurrentGame;
    QVERIFY(ShowWithPlayerTurn(form));
    const int games = g.GetGameCount();
    TModalAnswer<> answer([](QDialog& box) {
        for (Qt::Key key : {Qt::Key_N, Qt::Key_T, Qt::Key_R, Qt::Key_M})
            QTest::keyClick(&box, key, Qt::ControlModifier);
        box.reject();
    });
    form.RulesItem->trigger();
    QVERIFY(answer.Answered);
    QCOMPARE(g.GetGameCount(), games);
    QVERIFY(!form.StatisticsWindow());
    QVERIFY(!form.ReviewWindow());
    QVERIFY(!form.ComputerPartner().IsOn());
}

void TestKeyboard::rulesNameEveryKey_data()
{
    menusShowTheKeys_data();
}

// The rules (F1) name every key of the menus, and how the computer plays.
void TestKeyboard::rulesNameEveryKey()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    TRulesBox rules;
    const QString text = rules.Rules->toPlainText();
    bool named = false;
    for (const QString& key : keys.split(QStringLiteral(", ")))
        named = named || text.contains(key + QStringLiteral(" — "));
    QVERIFY2(named, qPrintable(keys));
    // The computer plays at the strength chosen, not always perfectly.
    TMainForm& form = MakeForm();
    for (QAction* strength : {form.NoviceItem, form.AmateurItem, form.MasterItem})
        QVERIFY2(text.contains(QString(strength->text()).remove(QLatin1Char('&'))), qPrintable(strength->text()));
    QVERIFY(text.contains(QString(form.StrengthMenu->title()).remove(QLatin1Char('&'))));
}

ZERADEZA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
