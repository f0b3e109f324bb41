#include "MainForm.h"
#include "Preferences.h"
#include "ReviewWindow.h"
#include "StatisticsWindow.h"
#include "TestSupport.h"

#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

// The review and the statistics opened from the game's menu beside the game,
// on a screen run by a real window manager, which draws the frames and may
// place windows itself.
class TestWindowsBeside : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void besideTheGame_data();
    void besideTheGame();
    void whereItWasLeft_data();
    void whereItWasLeft();
    void aKeptPlaceBroughtOntoTheScreen_data();
    void aKeptPlaceBroughtOntoTheScreen();

private:
    // The game with its frame's corner at the given place of the screen.
    // False if the window manager never framed it there.
    [[nodiscard]] bool OpenGameAt(const QString& corner);
    // The review or the statistics, opened from the game's menu once the
    // window manager has framed and placed it; null if it never did.
    [[nodiscard]] QWidget* OpenWindow(const QString& window);

    QProcess WindowManager;
};

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The window's frame as the X server and the window manager have it, asked
// from outside: Qt keeps the frame it once found, which may have been asked
// for while the window manager was still building it. Null while unframed.
QRect XFrame(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    QMap<QString, int> values;
    for (const QByteArray& line : Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(':');
        if (parts.size() == 2)
            values[QString::fromLatin1(parts[0].trimmed())] = parts[1].trimmed().toInt();
    }
    const QRect inside(values.value(QStringLiteral("Absolute upper-left X")),
                       values.value(QStringLiteral("Absolute upper-left Y")), values.value(QStringLiteral("Width")),
                       values.value(QStringLiteral("Height")));
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QByteArray extents = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<QByteArray> sides = extents.mid(extents.indexOf('=') + 1).split(',');
    if (!extents.contains('=') || sides.size() != 4 || inside.isEmpty())
        return {};
    return inside.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                           sides[3].trimmed().toInt());
}

// Framed once the window manager has put its decoration round it.
bool Framed(const QWidget* window)
{
    const QRect frame = XFrame(window);
    return window->isVisible() && frame != window->geometry() && frame.contains(window->geometry());
}

void AddWindows()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"review", "statistics"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

} // namespace

void TestWindowsBeside::initTestCase()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    QVERIFY2(!openbox.isEmpty(), "openbox is needed: tools/install-deps.sh installs it");
    WindowManager.start(openbox, {});
    QVERIFY(WindowManager.waitForStarted());
    // A window shown once the manager runs gets a frame.
    const auto framesWindows = [] {
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        return QTest::qWaitFor([&probe] { return Framed(&probe); }, 500);
    };
    QVERIFY(QTest::qWaitFor([&] { return WindowManager.state() != QProcess::Running || framesWindows(); }, 20000));
    QVERIFY2(WindowManager.state() == QProcess::Running, WindowManager.readAllStandardError().constData());
}

void TestWindowsBeside::cleanupTestCase()
{
    WindowManager.terminate();
    if (!WindowManager.waitForFinished(5000))
        WindowManager.kill();
}

void TestWindowsBeside::init()
{
    SetUp();
}

void TestWindowsBeside::cleanup()
{
    TearDown();
}

bool TestWindowsBeside::OpenGameAt(const QString& corner)
{
    Form = std::make_unique<TMainForm>();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()) || !QTest::qWaitFor([this] { return Framed(Form.get()); }))
        return false;
    const QRect screen = Available();
    const QSize frame = XFrame(Form.get()).size();
    const int left = screen.left(), right = screen.right() + 1 - frame.width();
    const int top = screen.top(), bottom = screen.bottom() + 1 - frame.height();
    const QPoint at = corner == QLatin1String("top left")       ? QPoint(left, top)
                      : corner == QLatin1String("top right")    ? QPoint(right, top)
                      : corner == QLatin1String("bottom left")  ? QPoint(left, bottom)
                      : corner == QLatin1String("bottom right") ? QPoint(right, bottom)
                                                                : QPoint((left + right) / 2, (top + bottom) / 2);
    Form->move(at);
    return QTest::qWaitFor([this, at] { return XFrame(Form.get()).topLeft() == at; });
}

QWidget* TestWindowsBeside::OpenWindow(const QString& window)
{
    QWidget* opened = nullptr;
    if (window == QLatin1String("review")) {
        Form->ReviewItem->trigger();
        opened = Form->ReviewWindow();
    } else {
        Form->StatisticsItem->trigger();
        opened = Form->StatisticsWindow();
    }
    if (!opened || !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    // Let the window manager frame it and have its say about the place.
    const auto framed = [opened] { return Framed(opened); };
    if (!QTest::qWaitFor(framed, 10000))
        return nullptr;
    QTest::qWait(300);
    return QTest::qWaitFor(framed, 10000) ? opened : nullptr;
}

void TestWindowsBeside::besideTheGame_data()
{
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("partner");
    for (const char* corner : {"top left", "top right", "bottom left", "bottom right", "middle"}) {
        for (const char* window : {"review", "statistics"}) {
            for (const bool partner : {false, true}) {
                QTest::addRow("%s, %s, %s holds the die", window, corner, partner ? "the Partner" : "the Player")
                    << QString::fromLatin1(corner) << QString::fromLatin1(window) << partner;
            }
        }
    }
}

// On a 1280 × 1024 screen there is room beside the game wherever it is:
// neither window covers any of it, and both lie wholly on the screen.
void TestWindowsBeside::besideTheGame()
{
    QFETCH(QString, corner);
    QFETCH(QString, window);
    QFETCH(bool, partner);
    QVERIFY(OpenGameAt(corner));
    const QRect game = XFrame(Form.get());
    Form->CurrentGame.Dice.ScriptThrows({partner ? 5 : 2});
    Form->NewGameItem->trigger();
    QCOMPARE(Form->CurrentGame.PartnerActive, partner);
    const QRect inSight = Form->InSight();
    QVERIFY(game.contains(inSight));
    QVERIFY(inSight.contains(QRect(Form->Image->mapToGlobal(QPoint(0, 0)), Form->Image->size())));
    QPushButton* const holderButtons[] = {partner ? Form->Button1 : Form->Step, partner ? Form->PartnerStep : Form->PlayerStep};
    for (const QPushButton* button : holderButtons)
        QVERIFY(inSight.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));

    const QWidget* opened = OpenWindow(window);
    QVERIFY(opened);
    QVERIFY2(Framed(opened), qPrintable(QDebug::toString(opened->geometry()) + QDebug::toString(XFrame(opened))));
    const QRect placed = XFrame(opened);
    const QString where = QStringLiteral("game %1, window %2")
                              .arg(QDebug::toString(game), QDebug::toString(placed));
    QVERIFY2(Available().contains(placed), qPrintable(where));
    QVERIFY2(!placed.intersects(game), qPrintable(where));
    // Close to it: touching the game's frame but for the gap between them.
    QVERIFY2(placed.adjusted(-16, -16, 16, 16).intersects(game), qPrintable(where));
    // The game stays where it was.
    QCOMPARE(XFrame(Form.get()), game);
}

void TestWindowsBeside::whereItWasLeft_data()
{
    AddWindows();
}

// Moved and resized by the person, closed, and opened in the next run: where
// it was left, as big as it was.
void TestWindowsBeside::whereItWasLeft()
{
    QFETCH(QString, window);
    QVERIFY(OpenGameAt(QStringLiteral("middle")));
    QWidget* opened = OpenWindow(window);
    QVERIFY(opened);
    const QRect wanted(QPoint(40, 50), QSize(640, 480));
    opened->resize(wanted.size() - (XFrame(opened).size() - opened->size()));
    opened->move(wanted.topLeft());
    QTRY_COMPARE(XFrame(opened), wanted);
    // The same frame round the same window is the same place: compared by the
    // window's own rectangle from here on, which Qt always knows.
    const QRect inside = opened->geometry();
    opened->close();
    QVERIFY(!TPreferences().WindowFrame(window == QLatin1String("review") ? "Review" : "Statistics").isNull());

    Form.reset();
    QVERIFY(OpenGameAt(QStringLiteral("bottom right")));
    opened = OpenWindow(window);
    QVERIFY(opened);
    QTRY_COMPARE(opened->geometry(), inside);
    // Closed and opened again in the same run, it keeps its place too.
    opened->move(opened->pos() + QPoint(100, 10));
    QTRY_COMPARE(opened->geometry(), inside.translated(100, 10));
    opened->close();
    QVERIFY(OpenWindow(window));
    QTRY_COMPARE(opened->geometry(), inside.translated(100, 10));
}

void TestWindowsBeside::aKeptPlaceBroughtOntoTheScreen_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QRect>("expected"); // null: beside the game
    QTest::newRow("on a screen no longer there") << QByteArray("\"2000,300,640,480\"") << QRect(640, 300, 640, 480);
    QTest::newRow("half off the top left") << QByteArray("\"-320,-200,640,480\"") << QRect(0, 0, 640, 480);
    QTest::newRow("bigger than the screen") << QByteArray("\"0,0,3000,2000\"") << Available();
    QTest::newRow("nonsense: beside the game") << QByteArray("\"a,b,c,d\"") << QRect();
    QTest::newRow("no size: beside the game") << QByteArray("\"10,10,0,0\"") << QRect();
}

void TestWindowsBeside::aKeptPlaceBroughtOntoTheScreen()
{
    QFETCH(QByteArray, kept);
    QFETCH(QRect, expected);
    for (const char* window : {"Review", "Statistics"}) {
        QVERIFY(WriteSettingsFile("[Windows]\nReview=" + kept + "\nStatistics=" + kept + "\n"));
        QVERIFY(OpenGameAt(QStringLiteral("top left")));
        const QRect game = XFrame(Form.get());
        const QWidget* opened = OpenWindow(QString::fromLatin1(window).toLower());
        QVERIFY(opened);
        const QRect placed = XFrame(opened);
        QVERIFY2(Available().contains(placed), window);
        if (expected.isNull())
            QVERIFY2(!placed.intersects(game), window);
        else
            QCOMPARE(placed, expected);
        Form.reset();
    }
}

ZERADEZA_TEST_MAIN(TestWindowsBeside)
#include "tst_windowsbeside.moc"
