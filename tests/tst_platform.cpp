/*
 * Checks the layer between the game and the desktop: error box text, the title, window messages,
 * dialogs, icons and percent formatting. Two tests bring up real modal boxes and need a TBoxAnswer
 * made beforehand, because the call returns only once the box is closed. Two others create a
 * TDialogLog, which records dialogs in place of showing them. TProbeWindow counts the user
 * messages that reach it.
 */
#include "Application.h"
#include "ApplicationTitle.h"
#include "Dialogs.h"
#include "FusionStyle.h"
#include "PercentNumber.h"
#include "TestSupport.h"
#include "WindowSystem.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <stdexcept>

class TProbeWindow : public QWidget
{
    Q_OBJECT
public:
    int Messages = 0;

protected:
    bool event(QEvent* e) override
    {
        // A sent message arrives as a Qt event whose type is the message number. User messages are
        // counted and consumed; the rest must go on to QWidget, or the window would no longer
        // handle its own events, closing included.
        if (e->type() == static_cast<QEvent::Type>(winsys::WM_USER)) {
            ++Messages;
            return true;
        }
        return QWidget::event(e);
    }
};

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void errorBoxText_data();
    void errorBoxText();
    void titleFromExecutable_data();
    void titleFromExecutable();
    void sendMessageIsSynchronous();
    void sendCloseClosesTheWindow();
    void showMessageIsAPlainBoxAnsweredByEnterOrEsc_data();
    void showMessageIsAPlainBoxAnsweredByEnterOrEsc();
    void showExceptionIsAStopBox();
    void recorderCapturesDialogsInsteadOfShowingThem();
    void guardReportsAFailureAndGoesOn();
    void styleIconsAreFusions_data();
    void styleIconsAreFusions();
    void percentNumber_data();
    void percentNumber();
};

void TestPlatform::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // These texts stay as they are. They are empty or end in a character whose code is not above
    // that of the period, 0x2E: a comma is 0x2C, a hyphen 0x2D.
    const QString noPeriod[] = {QString(), QStringLiteral("file "), QStringLiteral("stop!"),
                                QStringLiteral("say \"x\""), QStringLiteral("(a)"), QStringLiteral("a,"),
                                QStringLiteral("a-"), QStringLiteral("done.")};
    for (const QString& m : noPeriod)
        QTest::addRow("kept: [%s]", qPrintable(m)) << m << m;
    // These end in a character above 0x2E and get a period. The slash, 0x2F, is the nearest case,
    // and a question mark, 0x3F, counts too, so "why?" becomes "why?.".
    const QString withPeriod[] = {QStringLiteral("Cannot open file"), QStringLiteral("Нет файла"),
                                  QStringLiteral("Pictures/0.jpg"), QStringLiteral("code 42"),
                                  QStringLiteral("C:\\dir\\"), QStringLiteral("a/"), QStringLiteral("why?")};
    for (const QString& m : withPeriod)
        QTest::addRow("period: [%s]", qPrintable(m)) << m << m + QLatin1Char('.');
}

void TestPlatform::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestPlatform::titleFromExecutable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // The first letter is kept as it is and the rest turned to lower case, so "ZERADEZA" gives
    // "Zeradeza" while "zeradeza" stays. Plain literals may fill these QString columns because Qt
    // Test converts them.
    QTest::newRow("plain") << "Zeradeza" << "Zeradeza";
    QTest::newRow("upper") << "ZERADEZA" << "Zeradeza";
    QTest::newRow("lower first kept") << "zeradeza" << "zeradeza";
    QTest::newRow("up to the first dot") << "Zeradeza.bin.old" << "Zeradeza";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::titleFromExecutable()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(TitleFromExecutable(file), title);
}

void TestPlatform::sendMessageIsSynchronous()
{
    TProbeWindow window;
    winsys::SendMessageA(&window, winsys::WM_USER);
    // No event loop runs between the call and this check, so a message that was merely queued
    // would still count as 0.
    QCOMPARE(window.Messages, 1);
    // A null window must be accepted; the test only needs the call to return.
    winsys::SendMessageA(nullptr, winsys::WM_USER);
}

void TestPlatform::sendCloseClosesTheWindow()
{
    TProbeWindow window;
    window.show();
    // The window has to be on screen first, otherwise the check that it is no longer visible would
    // pass without any closing.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    winsys::SendMessageA(&window, winsys::WM_CLOSE);
    QVERIFY(!window.isVisible());
}

void TestPlatform::showMessageIsAPlainBoxAnsweredByEnterOrEsc_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestPlatform::showMessageIsAPlainBoxAnsweredByEnterOrEsc()
{
    QFETCH(int, key);
    // 24 characters repeated 40 times give 960, enough to need wrapping, which the width check
    // below relies on.
    const QString longText = QString(QStringLiteral("очень длинное сообщение ")).repeated(40);
    // Made before ShowMessage, which blocks until the box is closed; the answerer presses the
    // row's key from inside the box's own event loop.
    TBoxAnswer answerer(static_cast<Qt::Key>(key));
    QRect shownAt;
    int labelWidth = 0;
    QTimer peek;
    // The box exists only while ShowMessage is blocked, so its geometry is read from a timer that
    // fires during that time. Each tick overwrites the last, and ticks without a message box on
    // top change nothing.
    QObject::connect(&peek, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownAt = box->frameGeometry();
            // This is the object name Qt itself gives the text label of a message box. If it were
            // not found, the width would stay 0 and the check below would fail.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                labelWidth = label->width();
        }
    });
    peek.start(1);
    ShowMessage(longText);
    peek.stop();
    QVERIFY(answerer.Answered());
    QCOMPARE(answerer.Caption, TApplication::Instance()->Title());
    QCOMPARE(answerer.Text, longText);
    QVERIFY(!answerer.HadIcon);
    QCOMPARE(answerer.ButtonText, QStringLiteral("OK"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(labelWidth > 0 && labelWidth <= screen.width() / 2, qPrintable(QString::number(labelWidth)));
    // The distance adds both axes and leaves room for rounding: 2 and 2 pixels off passes, 3 and 2
    // does not.
    QVERIFY2((shownAt.center() - screen.center()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(shownAt.center().x()).arg(shownAt.center().y())));
}

void TestPlatform::showExceptionIsAStopBox()
{
    TBoxAnswer answerer;
    // The exception text has no period at the end, but the box must show one, by the rule that
    // errorBoxText tests.
    ShowException(EFOpenError("Cannot open file Pictures/0.jpg"));
    QVERIFY(answerer.Answered());
    QVERIFY(answerer.HadIcon);
    QCOMPARE(answerer.Caption, TApplication::Instance()->Title());
    QCOMPARE(answerer.Text, QStringLiteral("Cannot open file Pictures/0.jpg."));
}

void TestPlatform::recorderCapturesDialogsInsteadOfShowingThem()
{
    TDialogLog log(*TApplication::Instance());
    ShowMessage(QStringLiteral("Новая Игра!"));
    MessageBeep();
    ShowException(Exception("broken"));
    // Reaching this line already shows that no box waited for an answer. The records keep the
    // order of the calls, and only the error text gains a period.
    QCOMPARE(log.Records.size(), 3);
    QCOMPARE(log.Records[0].kind, TDialogRecord::Message);
    QCOMPARE(log.Records[0].text, QStringLiteral("Новая Игра!"));
    QCOMPARE(log.Records[1].kind, TDialogRecord::Beep);
    QCOMPARE(log.Records[2].kind, TDialogRecord::Error);
    QCOMPARE(log.Records[2].text, QStringLiteral("broken."));
    QCOMPARE(log.Records[2].caption, TApplication::Instance()->Title());
}

void TestPlatform::guardReportsAFailureAndGoesOn()
{
    TDialogLog log(*TApplication::Instance());
    bool after = false;
    // Two unrelated exception types are thrown, one for files and one from the standard library.
    // Either of them escaping Guard would end the test before it sets the flag.
    TApplication::Guard([] { throw EFOpenError("Pictures/0.jpg"); });
    // A rule refusing a position leaves no handler either.
    TApplication::Guard([] { throw std::out_of_range("no position of a game to 120"); });
    after = true;
    QVERIFY(after);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(log.Texts(TDialogRecord::Error),
             (QStringList{QStringLiteral("Pictures/0.jpg."), QStringLiteral("no position of a game to 120.")}));
}

void TestPlatform::styleIconsAreFusions_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("menu bar overflow arrow")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
    QTest::newRow("menu bar overflow arrow, right to left")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
    QTest::newRow("vertical tool bar overflow arrow") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
    QTest::newRow("any other icon") << QStyle::SP_MessageBoxCritical << Qt::LeftToRight;
}

// The arrows read by our own hand are Fusion's to the pixel, at every size.
void TestPlatform::styleIconsAreFusions()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(Qt::LayoutDirection, direction);
    QStyleOption option;
    // The horizontal arrow depends on the direction in the option, so without this line the
    // right-to-left row would repeat the first one.
    option.direction = direction;
    const TFusionStyle ours;
    // The factory hands over a new style that the caller owns.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));

    const QIcon shown = ours.standardIcon(which, &option);
    const QIcon wanted = fusion->standardIcon(which, &option);
    // With no sizes on either side the loop below would compare nothing and the test would pass.
    QVERIFY(!wanted.availableSizes().isEmpty());
    QCOMPARE(shown.availableSizes(), wanted.availableSizes());
    for (const QSize& size : wanted.availableSizes())
        QCOMPARE(shown.pixmap(size).toImage(), wanted.pixmap(size).toImage());
}

void TestPlatform::percentNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withSign");
    QTest::newRow("a tenth, Russian") << "ru" << 0.1234 << 1 << "12,3" << "+12,3";
    QTest::newRow("a tenth, English") << "en" << 0.1234 << 1 << "12.3" << "+12.3";
    QTest::newRow("a tenth, German") << "de" << 1.0 << 1 << "100,0" << "+100,0";
    // 0.0015 is 0.15 percent, which must give 0,2. The nearest double lies slightly lower, and
    // rounding that binary value would give 0,1.
    QTest::newRow("half-way up, though its double is below") << "ru" << 0.0015 << 1 << "0,2" << "+0,2";
    QTest::newRow("half-way up, whole percent") << "ru" << 0.005 << 0 << "1" << "+1";
    QTest::newRow("just under half-way") << "ru" << 0.0049 << 0 << "0" << "+0";
    QTest::newRow("two thirds") << "ru" << 2.0 / 3 << 0 << "67" << "+67";
    QTest::newRow("the whole") << "en" << 1.0 << 0 << "100" << "+100";
    QTest::newRow("nothing") << "ru" << 0.0 << 1 << "0,0" << "+0,0";
    // -0.04 percent rounds to zero at one decimal. The sign follows the rounded value, so the
    // minus goes and the signed form shows a plus.
    QTest::newRow("a loss too small to show has no minus") << "ru" << -0.0004 << 1 << "0,0" << "+0,0";
    QTest::newRow("a loss") << "ru" << -0.1234 << 1 << "-12,3" << "-12,3";
    QTest::newRow("a loss half-way, away from zero") << "en" << -0.0005 << 1 << "-0.1" << "-0.1";
}

// The one way every window writes a chance: rounded in decimals, in the
// language's digits, never "-0", the plus only when asked for.
void TestPlatform::percentNumber()
{
    QFETCH(QString, locale);
    QFETCH(double, share);
    QFETCH(int, decimals);
    QFETCH(QString, plain);
    QFETCH(QString, withSign);
    // A default-constructed QLocale holds the current default, ready to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shown = PercentNumber(share, decimals);
    const QString signedShown = SignedPercentNumber(share, decimals);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the row's language set for later tests.
    QLocale::setDefault(before);
    QCOMPARE(shown, plain);
    QCOMPARE(signedShown, withSign);
}

ZERADEZA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
