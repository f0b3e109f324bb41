/*
 * Runs the program's whole WinMain inside the test process: once with a die picture missing, where
 * it must return 1 with no form left, and once to a normal end with 0. Both tests set up the
 * pictures folder and the dialog log before the call, because WinMain returns only when the run is
 * over. What happened is then read from the return code, the global form pointers and the logged
 * dialogs.
 */
#include "AboutBox.h"
#include "MainForm.h"
#include "Startup.h"
#include "TestSupport.h"

#include <QRegularExpression>

// The program's start: the order of the forms, the reports of a start that
// fails, and the end of the run when the main window closes.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void failedStart_data();
    void failedStart();
    void runsUntilTheMainWindowIsClosedFromTheToolBar();

private:
    static bool AnyWindowVisible();
};

bool TestStartup::AnyWindowVisible()
{
    // Hidden windows are in this list too, so its being non-empty proves nothing; each widget is
    // asked whether it is visible.
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

void TestStartup::failedStart_data()
{
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<bool>("facesReported");
    QTest::newRow("no Pictures folder") << false << true;
    QTest::newRow("only 0.jpg missing") << true << false;
}

void TestStartup::failedStart()
{
    QFETCH(bool, withFolder);
    QFETCH(bool, facesReported);
    TPicturesFolder folder(withFolder);
    folder.Remove(QStringLiteral("0.jpg"));
    TDialogLog log(*TApplication::Instance());

    QCOMPARE(WinMain(*TApplication::Instance()), 1);

    QVERIFY(!MainForm);
    QVERIFY(!AboutBox);
    QVERIFY(!AnyWindowVisible());
    const QStringList errors = log.Texts(TDialogRecord::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("Pictures/0.jpg")), qPrintable(errors.first()));
    const QStringList messages = log.Texts(TDialogRecord::Message);
    if (facesReported) {
        // The first game's draw is refreshed, and reported, before the blank die fails.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Не могу найти изображение кубика - файл Pictures/[1-6]\\.jpg$"))
                     .match(messages.first()).hasMatch(),
                 qPrintable(messages.first()));
        QCOMPARE(log.Records.first().kind, TDialogRecord::Message);
    } else {
        QVERIFY(messages.isEmpty());
    }
}

void TestStartup::runsUntilTheMainWindowIsClosedFromTheToolBar()
{
    TPicturesFolder folder;
    TDialogLog log(*TApplication::Instance());
    bool mainShown = false;
    bool aboutHidden = false;
    // The timer can fire only once WinMain runs its event loop, so this is the one moment when
    // both forms can be looked at. The flags carry the findings out, and the click ends the loop
    // so that WinMain returns.
    QTimer::singleShot(0, [&] {
        QVERIFY(MainForm && AboutBox);
        QCOMPARE(TApplication::Instance()->MainForm(), static_cast<QWidget*>(MainForm));
        mainShown = MainForm->isVisible();
        aboutHidden = !AboutBox->isVisible();
        QTest::mouseClick(MainForm->GameExitItemBtn, Qt::LeftButton);
    });
    QCOMPARE(WinMain(*TApplication::Instance()), 0);
    QVERIFY(mainShown);
    QVERIFY(aboutHidden);
    QVERIFY(log.Records.isEmpty());
}

ZERADEZA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
