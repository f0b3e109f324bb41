#include "AboutBox.h"
#include "ScaledForm.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace {

// The drawings assume the base font, MS Sans Serif at 11 pixels, is 13 pixels
// high; everything grows or shrinks by how tall it really comes out.
double Ratio()
{
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    return QFontMetrics(base).height() / 13.0;
}

int Scaled(int value)
{
    return qRound(value * Ratio());
}

QRect Scaled(const QRect& r)
{
    return {Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height())};
}

// QFontInfo adds the foundry where two provide a family, as in "Z003 [urw]".
QString FamilyOf(const QFont& font)
{
    return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
}

// Whether any pixel of the picture is within a small distance of colour, so
// that anti-aliased edges do not count but the body of a glyph does.
bool Shows(const QImage& picture, const QColor& colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                    + qAbs(c.blue() - colour.blue())
                < 60)
                return true;
        }
    }
    return false;
}

// Opens the box with exec() and, once it is on screen, runs probe and closes
// it. A box that never comes up is closed after a while so the test fails
// instead of hanging. False if probe never ran.
bool WhileOpen(TAboutBox& box, const std::function<void()>& probe)
{
    bool ran = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWindow* window = box.windowHandle();
        if (box.isVisible() && window && window->isExposed()) {
            poll.stop();
            probe();
            ran = true;
            box.close();
        } else if (clock.elapsed() > 5000) {
            poll.stop();
            box.close();
        }
    });
    poll.start(10);
    box.exec();
    return ran;
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void face_data();
    void face();
    void image();
    void window();
    void windowFlags_data();
    void windowFlags();
    void showsCentredOnTheScreen();
    void modalBlocksOtherWindows_data();
    void modalBlocksOtherWindows();
    void closingHidesAndReopensTheSameWindow();
    void destroyingForgetsTheSharedReference();
    void scaleForm_data();
    void scaleForm();
};

void TestAboutBox::face_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour"); // invalid: the window's own text colour

    const QString sans = QStringLiteral("Liberation Sans");
    QTest::newRow("subtitle") << "Label1" << QRect(73, 8, 200, 16)
                              << QStringLiteral("Игра в кости для двоих") << sans << 13 << true
                              << false << false << QColor();
    QTest::newRow("name") << "Label2" << QRect(120, 30, 107, 20) << QStringLiteral("Zeradeza")
                          << sans << 16 << true << false << false << QColor(0x00, 0x66, 0xCC);
    QTest::newRow("credit") << "Label3" << QRect(65, 58, 217, 16)
                            << QStringLiteral("Авторы: команда Zeradeza") << sans << 13 << false
                            << false << false << QColor();
    QTest::newRow("place and date")
        << "Label4" << QRect(33, 88, 232, 16) << QStringLiteral("Написано на Linux, 2026 год")
        << sans << 13 << false << false << false << QColor();
    QTest::newRow("signature") << "Label5" << QRect(91, 112, 117, 25)
                               << QStringLiteral("DEZIVAVO") << QStringLiteral("Z003") << 21
                               << true << true << true << QColor(Qt::red);
}

void TestAboutBox::face()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);

    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* label = box.findChild<QLabel*>(name);
    QVERIFY(label);

    QCOMPARE(label->geometry(), Scaled(designed));
    QCOMPARE(label->text(), text);
    QCOMPARE(FamilyOf(label->font()), family);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), Scaled(pixelSize));
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->font().underline(), underline);
    QVERIFY2(label->sizeHint().width() <= label->width(),
             qPrintable(QStringLiteral("needs %1 pixels").arg(label->sizeHint().width())));

    const QColor expected = colour.isValid() ? colour : box.palette().color(QPalette::WindowText);
    QCOMPARE(label->palette().color(QPalette::WindowText), expected);
    QVERIFY(Shows(label->grab().toImage(), expected));
}

void TestAboutBox::image()
{
    TAboutBox box;
    const auto* image = box.findChild<QLabel*>(QStringLiteral("Image"));
    QVERIFY(image);
    QCOMPARE(image->geometry(), Scaled(QRect(16, 13, 32, 32)));

    const QPixmap ball(QStringLiteral(":/forms/about/beachball.png"));
    QCOMPARE(ball.size(), QSize(32, 32));
    QCOMPARE(image->pixmap().toImage(), ball.toImage());
    // The ball is shown whole whatever the label's size after scaling.
    QVERIFY(image->hasScaledContents());
}

void TestAboutBox::window()
{
    TAboutBox box;
    QVERIFY(!box.isVisible());
    QCOMPARE(box.windowTitle(), QStringLiteral("Об авторах"));
    QCOMPARE(box.size(), QSize(Scaled(298), Scaled(148)));
    QCOMPARE(FamilyOf(box.font()), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(box.font()).pixelSize(), Scaled(11));
    QVERIFY(!box.font().bold());

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage face = box.grab().toImage();
    QCOMPARE(face.pixelColor(2, face.height() - 3), QApplication::palette().color(QPalette::Window));
}

void TestAboutBox::windowFlags_data()
{
    QTest::addColumn<Qt::WindowType>("flag");
    QTest::addColumn<bool>("present");

    QTest::newRow("system menu") << Qt::WindowSystemMenuHint << true;
    QTest::newRow("minimise box") << Qt::WindowMinimizeButtonHint << true;
    QTest::newRow("maximise box") << Qt::WindowMaximizeButtonHint << true;
    QTest::newRow("close box") << Qt::WindowCloseButtonHint << true;
    QTest::newRow("caption") << Qt::WindowTitleHint << true;
    QTest::newRow("context help") << Qt::WindowContextHelpButtonHint << false;
    QTest::newRow("frameless") << Qt::FramelessWindowHint << false;
    QTest::newRow("fixed-size frame") << Qt::MSWindowsFixedSizeDialogHint << false;
}

void TestAboutBox::windowFlags()
{
    QFETCH(Qt::WindowType, flag);
    QFETCH(bool, present);

    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowType(), Qt::Window);
    QCOMPARE(box.windowFlags().testFlag(flag), present);
    // A sizeable border: nothing pins the size.
    QVERIFY(box.minimumSize() != box.maximumSize());
}

void TestAboutBox::showsCentredOnTheScreen()
{
    TAboutBox box;
    QRect shown;
    QRect screen;
    QVERIFY(WhileOpen(box, [&] {
        shown = box.geometry();
        screen = box.screen()->availableGeometry();
    }));
    QCOMPARE(shown.size(), QSize(Scaled(298), Scaled(148)));
    QVERIFY2((shown.center() - screen.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre (%1, %2) on a screen centred at (%3, %4)")
                            .arg(shown.center().x())
                            .arg(shown.center().y())
                            .arg(screen.center().x())
                            .arg(screen.center().y())));
}

void TestAboutBox::modalBlocksOtherWindows_data()
{
    QTest::addColumn<bool>("boxOpen");
    QTest::addColumn<int>("clicks");

    QTest::newRow("while the box is open") << true << 0;
    // The same click does land once the box is gone, so the one above is a
    // real refusal and not a click that missed.
    QTest::newRow("after it closed") << false << 1;
}

void TestAboutBox::modalBlocksOtherWindows()
{
    QFETCH(bool, boxOpen);
    QFETCH(int, clicks);

    TAboutBox box;
    QPushButton other(QStringLiteral("Другое окно"));
    other.setGeometry(20, 20, 160, 40);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    int clicked = 0;
    connect(&other, &QPushButton::clicked, [&] { ++clicked; });

    // Through the window, as the window system delivers it, so modality applies.
    const auto click = [&] {
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, other.rect().center());
    };
    if (boxOpen) {
        QWidget* modal = nullptr;
        QVERIFY(WhileOpen(box, [&] {
            modal = QApplication::activeModalWidget();
            click();
        }));
        QCOMPARE(modal, &box);
    } else {
        QVERIFY(WhileOpen(box, [] {}));
        click();
    }
    QCOMPARE(clicked, clicks);
}

void TestAboutBox::closingHidesAndReopensTheSameWindow()
{
    QPointer<TAboutBox> box = new TAboutBox;
    const QRect movedTo(40, 50, Scaled(298) + 30, Scaled(148) + 20);
    QVERIFY(WhileOpen(*box, [&] { box->setGeometry(movedTo); }));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box);
    QVERIFY(!box->isVisible());

    QWidget* modal = nullptr;
    QRect shown;
    QVERIFY(WhileOpen(*box, [&] {
        modal = QApplication::activeModalWidget();
        shown = box->geometry();
    }));
    QCOMPARE(modal, box.data());
    QCOMPARE(shown, movedTo);
    QVERIFY(box);
    delete box;
}

void TestAboutBox::destroyingForgetsTheSharedReference()
{
    AboutBox = new TAboutBox;
    delete AboutBox;
    QVERIFY(!AboutBox);
}

void TestAboutBox::scaleForm_data()
{
    QTest::addColumn<double>("factor");

    QTest::newRow("as drawn") << 1.0;
    QTest::newRow("smaller") << 0.5;
    QTest::newRow("larger") << 1.5;
}

// A form with a nested panel, fonts given in pixels, in points and inherited,
// and a window of its own that must be left to scale itself: drawn at the
// base font's scale, then at a factor of that, always from the design.
void TestAboutBox::scaleForm()
{
    QFETCH(double, factor);

    QWidget form;
    form.resize(200, 100);
    QFont base;
    base.setPixelSize(10);
    form.setFont(base);

    auto* panel = new QWidget(&form);
    panel->setGeometry(10, 20, 100, 60);
    QFont large;
    large.setPixelSize(20);
    panel->setFont(large);

    auto* inner = new QLabel(QStringLiteral("x"), panel);
    inner->setGeometry(4, 6, 40, 22);
    inner->setFixedSize(40, 22);
    QFont bold;
    bold.setBold(true);
    inner->setFont(bold);

    auto* pointSized = new QLabel(QStringLiteral("y"), &form);
    pointSized->setGeometry(120, 10, 60, 20);
    QFont points;
    points.setPointSize(12);
    pointSized->setFont(points);

    auto* owned = new QWidget(&form, Qt::Window);
    owned->resize(80, 40);

    TScaledForm scaling(&form);
    QCOMPARE(scaling.DesignRatio(), DesignScale(base));
    // Back to the design after another factor, or there at once.
    scaling.SetFactor(factor == 1.0 ? 2.0 : factor);
    scaling.SetFactor(factor);

    const double ratio = scaling.DesignRatio() * factor;
    const auto scaled = [ratio](int value) { return qRound(value * ratio); };
    // Fonts round down at a chosen factor, and keep the design's rounding at its own.
    const auto pixels = [ratio, factor](int value) { return factor == 1.0 ? qRound(value * ratio) : int(value * ratio + 1e-9); };
    QCOMPARE(form.size(), QSize(scaled(200), scaled(100)));
    QCOMPARE(form.font().pixelSize(), pixels(10));
    QCOMPARE(panel->geometry(), QRect(scaled(10), scaled(20), scaled(100), scaled(60)));
    QCOMPARE(panel->font().pixelSize(), pixels(20));
    QCOMPARE(inner->geometry(), QRect(scaled(4), scaled(6), scaled(40), scaled(22)));
    QCOMPARE(inner->minimumSize(), inner->maximumSize());
    QCOMPARE(inner->font().pixelSize(), pixels(20));
    QVERIFY(inner->font().bold());
    QCOMPARE(pointSized->geometry(), QRect(scaled(120), scaled(10), scaled(60), scaled(20)));
    QCOMPARE(pointSized->font().pointSizeF(), 12 * factor);
    QCOMPARE(owned->size(), QSize(80, 40));
}

ZERADEZA_TEST_MAIN(TestAboutBox)

#include "tst_aboutbox.moc"
