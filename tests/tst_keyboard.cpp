#include "AboutBox.h"
#include "ComputerPartner.h"
#include "DisplayCheck.h"
#include "MainForm.h"
#include "RulesBox.h"
#include "TestSupport.h"
#include "WindowSystem.h"

#include <QMenu>
#include <QMenuBar>

#include <functional>

// Every command from the keyboard, with the focus where a person's is after
// start-up: in the victory box of the side that throws.
class TestKeyboard : public QObject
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

private:
    std::unique_ptr<TTable> Table;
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
    Table = std::make_unique<TTable>();
}

void TestKeyboard::cleanup()
{
    Table.reset();
    QSettings().clear();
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
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->reject();
        }
    });
    poll.start(20);
    for (const TKey& k : keys) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                             : QApplication::focusWidget();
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
// and the focus in the Player's victory box.
void ShowWithPlayerTurn(TMainForm& form)
{
    TGame& g = form.CurrentGame;
    g.PartnerActive = false;
    g.Player.SumScores = 40;
    g.Player.CurrentScores = 7;
    winsys::SendMessageA(&form, winsys::WM_USER, 0, 0);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.PlayerVictoryCount->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.PlayerVictoryCount));
}

} // namespace

Q_DECLARE_METATYPE(TKey)

void TestKeyboard::keys_data()
{
    QTest::addColumn<QList<TKey>>("keys");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("opens"); // the modal window's class, if any

    QTest::newRow("Enter throws") << QList<TKey>{{Qt::Key_Return}} << "throw" << "";
    QTest::newRow("keypad Enter throws") << QList<TKey>{{Qt::Key_Enter, Qt::KeypadModifier}} << "throw" << "";
    QTest::newRow("Esc passes") << QList<TKey>{{Qt::Key_Escape}} << "pass" << "";
    QTest::newRow("Ctrl+N new game") << QList<TKey>{{Qt::Key_N, Qt::ControlModifier}} << "new game" << "";
    QTest::newRow("Ctrl+Q exit") << QList<TKey>{{Qt::Key_Q, Qt::ControlModifier}} << "exit" << "";
    QTest::newRow("Ctrl+H hint") << QList<TKey>{{Qt::Key_H, Qt::ControlModifier}} << "hint" << "";
    QTest::newRow("Ctrl+M computer") << QList<TKey>{{Qt::Key_M, Qt::ControlModifier}} << "computer" << "";
    QTest::newRow("F1 rules") << QList<TKey>{{Qt::Key_F1}} << "none" << "TRulesBox";
    // The Help menu by its mnemonic, then its second item.
    QTest::newRow("Alt+С, Down, Enter: About")
        << QList<TKey>{{0x0421, Qt::AltModifier}, {Qt::Key_Down}, {Qt::Key_Return}} << "none" << "TAboutBox";
    QTest::newRow("Alt+С, Enter: rules") << QList<TKey>{{0x0421, Qt::AltModifier}, {Qt::Key_Return}} << "none"
                                         << "TRulesBox";
}

void TestKeyboard::keys()
{
    QFETCH(QList<TKey>, keys);
    QFETCH(QString, command);
    QFETCH(QString, opens);

    TMainForm form;
    TGame& g = form.CurrentGame;
    ShowWithPlayerTurn(form);
    if (QTest::currentTestFailed())
        return;
    g.Dice.ScriptThrows({5, 2});
    const int games = g.GetGameCount();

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
        QVERIFY(Table->Log.Texts(TDialogRecord::Message).first().startsWith(QStringLiteral("Шанс на победу: ")));
    } else if (command == QLatin1String("computer")) {
        QVERIFY(form.ComputerPartnerItem->isChecked());
        QVERIFY(form.ComputerPartner().IsOn());
    }
    if (command != QLatin1String("throw") && command != QLatin1String("pass") && command != QLatin1String("new game"))
        QVERIFY2(g.Player.GetCurrentScores() == 7 && g.GetGameCount() == games, "no other command ran");
    if (command != QLatin1String("hint"))
        QVERIFY(Table->Log.Records.isEmpty());
    // The keys went to their commands, not into the box.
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
    QTest::newRow("rules") << "RulesItem" << "F1";
}

void TestKeyboard::menusShowTheKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    TMainForm form;
    auto* item = form.findChild<QAction*>(action);
    QVERIFY(item);
    QStringList shown;
    for (const QKeySequence& k : item->shortcuts())
        shown << k.toString(QKeySequence::PortableText);
    QCOMPARE(shown.join(QStringLiteral(", ")), keys);
}

// What a person does with the menus before pressing a key again.
enum class TMenuStep { ClickHoMenu, ClickPanel, AltHo, AltHelp, Esc };

Q_DECLARE_METATYPE(TMenuStep)

void TestKeyboard::everyPressActsAfterAMenu_data()
{
    QTest::addColumn<QList<TMenuStep>>("steps");
    QTest::addColumn<int>("key");
    using S = TMenuStep;
    const QList<QPair<const char*, QList<S>>> ways = {
        {"menu clicked, closed by Esc, panel clicked", {S::ClickHoMenu, S::Esc, S::ClickPanel}},
        {"menu clicked, closed by Esc", {S::ClickHoMenu, S::Esc}},
        {"menu clicked, closed by a click on the panel", {S::ClickHoMenu, S::ClickPanel}},
        {"menu clicked twice", {S::ClickHoMenu, S::ClickHoMenu}},
        {"Alt+Х, closed by Esc", {S::AltHo, S::Esc}},
        {"Alt+Х, closed by Esc, panel clicked", {S::AltHo, S::Esc, S::ClickPanel}},
        {"Alt+С, closed by a click on the panel", {S::AltHelp, S::ClickPanel}},
        {"two menus, each closed by Esc", {S::AltHelp, S::Esc, S::ClickHoMenu, S::Esc}},
    };
    for (const auto& [name, steps] : ways) {
        QTest::addRow("%s; Esc", name) << steps << int(Qt::Key_Escape);
        QTest::addRow("%s; Enter", name) << steps << int(Qt::Key_Return);
    }
}

// A menu closed by its own Esc leaves the menu bar too: the next Esc is the
// game's pass, as every other press of it.
void TestKeyboard::everyPressActsAfterAMenu()
{
    QFETCH(QList<TMenuStep>, steps);
    QFETCH(int, key);

    TMainForm form;
    TGame& g = form.CurrentGame;
    ShowWithPlayerTurn(form);
    if (QTest::currentTestFailed())
        return;
    g.Dice.ScriptThrows({5, 2, 3, 4});

    QMenuBar* bar = form.menuBar();
    for (TMenuStep step : steps) {
        switch (step) {
        case TMenuStep::ClickHoMenu:
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form.N2->menuAction()).center());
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
        case TMenuStep::Esc:
            Press({{Qt::Key_Escape}});
            break;
        }
        QTest::qWait(50);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(g.Player.GetCurrentScores(), 7); // nothing but the menus so far

    Press({{key}});
    if (key == Qt::Key_Escape) {
        QVERIFY2(g.PartnerActive, "the first Esc passed");
        QCOMPARE(g.Player.GetSumScores(), 47);
        // ...and so does the next one, for the Partner.
        Press({{Qt::Key_Escape}});
        QVERIFY(!g.PartnerActive);
    } else {
        QCOMPARE(g.Player.GetCurrentScores(), 12);
        Press({{key}});
        QCOMPARE(g.Player.GetCurrentScores(), 14);
    }
    QVERIFY(Table->Log.Records.isEmpty());
}

ZERADEZA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
