/*
 * Right-clicks points all over the main window and expects the same popup menu each time, then
 * opens the About box from that menu twice. The box is one global object made for the whole run,
 * while the game window is opened before each test row and torn down after it. Clicks go to the
 * native window, so Qt itself decides which control receives them.
 */
#include "AboutBox.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QMenu>
#include <QWindow>

// The form's one-item right-click menu, from anywhere in the window, and the
// About box it opens.
class TestPopupMenu : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rightClickAnywhereOpensTheFormsMenu_data();
    void rightClickAnywhereOpensTheFormsMenu();
    void aboutIsModalAndComesBackTheSame();

private:
    // Looked up on each call because every row has a new form. The result is null if the menu is
    // not there, and the callers use it without checking.
    QMenu* Popup() const { return Form->findChild<QMenu*>(QStringLiteral("PopupMenu")); }
};

void TestPopupMenu::initTestCase()
{
    // The box must exist before the menu item is triggered, and it has to be one object
    // throughout, since the last test compares its address between openings.
    AboutBox = new TAboutBox;
}

void TestPopupMenu::cleanupTestCase()
{
    delete AboutBox;
}

void TestPopupMenu::init()
{
    QVERIFY(Open());
}

void TestPopupMenu::cleanup()
{
    TearDown();
}

void TestPopupMenu::rightClickAnywhereOpensTheFormsMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("inIdlePanel");
    for (const char* name : {"centralwidget", "PanelInfo", "Balance", "ActivePlayer", "ToolBar", "NewGameItemBtn",
                             "DiceGroupBox", "Image", "PartyBtn", "ClearImageBtn"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    // Inside the panels: that of the side holding the die, and the disabled one.
    for (const char* suffix : {"VictoryCount", "CurrentScores", "SumScores", "GroupBox"}) {
        // Only the end of the control's name is stored. Which side is on turn is known once the
        // window is open, so the test completes the name.
        QTest::addRow("active %s", suffix) << QString::fromLatin1(suffix) << false;
        QTest::addRow("idle %s", suffix) << QString::fromLatin1(suffix) << true;
    }
    QTest::newRow("active step button") << QStringLiteral("Step") << false;
    QTest::newRow("idle step button") << QStringLiteral("Step") << true;
}

void TestPopupMenu::rightClickAnywhereOpensTheFormsMenu()
{
    QFETCH(QString, control);
    QFETCH(bool, inIdlePanel);
    TMainForm& form = *Form;
    QString name = control;
    const bool sideControl = QStringList{"VictoryCount", "CurrentScores", "SumScores", "GroupBox", "Step"}.contains(control);
    if (sideControl) {
        // True when the partner's panel is meant. With the partner on turn, an idle row gives true
        // != true, so the player's panel; with the player on turn it gives false != true, so the
        // partner's.
        const bool partnerPanel = form.CurrentGame.PartnerActive != inIdlePanel;
        // The step buttons do not follow the Partner and Player naming, so their names are given
        // in full.
        if (control == QLatin1String("Step"))
            name = partnerPanel ? QStringLiteral("Button1") : QStringLiteral("Step");
        else
            name = (partnerPanel ? QStringLiteral("Partner") : QStringLiteral("Player")) + control;
    }
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    // Makes sure the row hits what it claims to: a control in the idle panel must really be
    // disabled when it is clicked.
    if (sideControl)
        QCOMPARE(widget->isEnabled(), !inIdlePanel);
    const QPoint at = widget->mapTo(&form, QPoint(widget->width() / 2, widget->height() / 2));

    // Sent to the window and not to the widget, so the click takes the path of a real one and also
    // covers disabled controls.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);

    QTRY_VERIFY(Popup()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(Popup()));
    Popup()->close();
    // Waits until the menu is gone, so that no open popup catches later input.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestPopupMenu::aboutIsModalAndComesBackTheSame()
{
    TMainForm& form = *Form;
    TAboutBox* const box = AboutBox;
    // The second round shows that closing the box only hides it and that it can be opened again.
    for (int opening = 1; opening <= 2; ++opening) {
        const int games = form.CurrentGame.GetGameCount();
        bool wasModal = false;
        bool centred = false;
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          form.PanelInfo->mapTo(&form, form.PanelInfo->rect().center()));
        QTRY_VERIFY(Popup()->isVisible());
        QAction* about = Popup()->actions().first();
        QCOMPARE(about->text(), QStringLiteral("About..."));
        Popup()->close();
        // Queued before the trigger below, which does not return while the box is open. The timer
        // fires inside the box's event loop, does the checks there and closes the box so that the
        // trigger can return.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(box->isVisible());
            wasModal = QApplication::activeModalWidget() == box;
            const QRect screen = box->screen()->availableGeometry();
            centred = (box->geometry().center() - screen.center()).manhattanLength() <= 2;
            // The main window takes no input while the box is open.
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              form.NewGameItemBtn->mapTo(&form, form.NewGameItemBtn->rect().center()));
            // A space would press a focused button if keys still reached the main window.
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
            box->close();
        });
        about->trigger();

        QVERIFY(wasModal);
        QVERIFY(centred);
        QVERIFY(!box->isVisible());
        QCOMPARE(AboutBox, box);
        // The click on the new game button while the box was open must have had no effect, so the
        // count is still the one read before.
        QCOMPARE(form.CurrentGame.GetGameCount(), games);
    }
}

ZERADEZA_TEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
