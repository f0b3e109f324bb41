#include "MainForm.h"
#include "ParametersDialog.h"
#include "PracticeWindow.h"
#include "Preferences.h"
#include "ReviewWindow.h"
#include "StatisticsWindow.h"
#include "StrategyWindow.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>

// The windows beside the game opened from the game's menu, on a screen run by
// a real window manager, which draws the frames and may place windows itself.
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
    void aHandEditedPlace_data();
    void aHandEditedPlace();
    void aKeptPlaceLeavesTheDieInSight();
    void keptOnlyWhenMoved_data();
    void keptOnlyWhenMoved();
    void aNewScale();
    void aWindowThatGrows_data();
    void aWindowThatGrows();
    void aReviewThatGrowsWithItsGame();
    void besideEachOther_data();
    void besideEachOther();
    void theStatisticsShowTheirSummaryWhole_data();
    void theStatisticsShowTheirSummaryWhole();

private:
    // The game with its frame's corner at the given place of the screen.
    // False if the window manager never framed it there.
    [[nodiscard]] bool OpenGameAt(const QString& corner);
    // A window beside the game, opened from the game's menu once the window
    // manager has framed and placed it; null if it never did.
    [[nodiscard]] QWidget* OpenWindow(const QString& window);
    // Where the game stands: `partner` holds the die.
    void GiveTheDie(bool partner);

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

// The window's own rectangle as the X server has it.
QRect XInside(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    QMap<QString, int> values;
    for (const QByteArray& line : Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(':');
        if (parts.size() == 2)
            values[QString::fromLatin1(parts[0].trimmed())] = parts[1].trimmed().toInt();
    }
    return {values.value(QStringLiteral("Absolute upper-left X")), values.value(QStringLiteral("Absolute upper-left Y")),
            values.value(QStringLiteral("Width")), values.value(QStringLiteral("Height"))};
}

// The window's frame as the X server and the window manager have it, asked
// from outside: Qt keeps the frame it once found, which may have been asked
// for while the window manager was still building it. Null while unframed.
QRect XFrame(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    const QRect inside = XInside(window);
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

void AddWindows(std::initializer_list<const char*> windows = {"review", "statistics"})
{
    QTest::addColumn<QString>("window");
    for (const char* window : windows)
        QTest::newRow(window) << QString::fromLatin1(window);
}

const QStringList Corners{"top left", "top right", "bottom left", "bottom right", "middle"};

// The window's key in the settings.
QString KeyOf(const QString& window)
{
    QString key = window;
    key[0] = key[0].toUpper();
    return key;
}

// Moved and resized through the window manager, as a person does, until its
// frame is `frame`. False if it never got there.
bool MoveAsPerson(const QWidget* window, const QRect& frame)
{
    const QRect inside = XInside(window), framed = XFrame(window);
    const QRect wanted = frame.adjusted(inside.left() - framed.left(), inside.top() - framed.top(),
                                        inside.right() - framed.right(), inside.bottom() - framed.bottom());
    const QString id = QString::number(window->winId());
    Run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), id, QString::number(wanted.width()),
                                    QString::number(wanted.height())});
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowmove"), id, QString::number(wanted.x()), QString::number(wanted.y())});
    // Once the game has heard of it too.
    return QTest::qWaitFor([&] { return XFrame(window) == frame && window->geometry() == XInside(window); });
}

// Wholly on the screen, clear of what of the game must stay in sight, and
// at no less than its least size. Empty if so, else what is wrong.
QString Misplaced(const QWidget* window, const QRect& inSight)
{
    const QRect frame = XFrame(window);
    QStringList wrong;
    if (!Available().contains(frame))
        wrong << QStringLiteral("off the screen");
    if (frame.intersects(inSight))
        wrong << QStringLiteral("over the die or the buttons");
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (window->width() < least.width() || window->height() < least.height())
        wrong << QStringLiteral("below its least size");
    return wrong.isEmpty() ? QString()
                           : QStringLiteral("%1 at %2: %3").arg(window->windowTitle(), QDebug::toString(frame),
                                                                 wrong.join(QStringLiteral(", ")));
}

// Misplaced no more within five seconds.
bool WellPlaced(const QWidget* window, const QRect& inSight)
{
    return QTest::qWaitFor([&] { return Misplaced(window, inSight).isEmpty(); }, 5000);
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
    } else if (window == QLatin1String("statistics")) {
        Form->StatisticsItem->trigger();
        opened = Form->StatisticsWindow();
    } else if (window == QLatin1String("practice")) {
        Form->PracticeItem->trigger();
        opened = Form->PracticeWindow();
    } else {
        Form->StrategyItem->trigger();
        opened = Form->StrategyWindow();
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

void TestWindowsBeside::GiveTheDie(bool partner)
{
    Form->CurrentGame.Dice.ScriptThrows({partner ? 5 : 2});
    Form->NewGameItem->trigger();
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
    QVERIFY(MoveAsPerson(opened, wanted));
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
    QVERIFY(MoveAsPerson(opened, XFrame(opened).translated(100, 10)));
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
    // Over the die and the buttons, which the screen leaves no way round.
    QTest::newRow("bigger than the screen: beside the game") << QByteArray("\"0,0,3000,2000\"") << QRect();
    QTest::newRow("nonsense: beside the game") << QByteArray("\"a,b,c,d\"") << QRect();
    QTest::newRow("no size: beside the game") << QByteArray("\"10,10,0,0\"") << QRect();
}

void TestWindowsBeside::aKeptPlaceBroughtOntoTheScreen()
{
    QFETCH(QByteArray, kept);
    QFETCH(QRect, expected);
    for (const char* window : {"Review", "Statistics"}) {
        QVERIFY(WriteSettingsFile("[Windows]\nReview=" + kept + "\nStatistics=" + kept + "\n"));
        QVERIFY(OpenGameAt(QStringLiteral("bottom right")));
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

void TestWindowsBeside::aHandEditedPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("the strategy, a point far up on the right") << "strategy" << QByteArray("\"5000,-5000,1,1\"");
    QTest::newRow("the practice, far down on the right, too small")
        << "practice" << QByteArray("\"32000,32000,400,400\"");
    QTest::newRow("the review, a point at the top left") << "review" << QByteArray("\"0,0,1,1\"");
    QTest::newRow("the statistics, a sliver far on the left") << "statistics" << QByteArray("\"-32000,500,10,400\"");
}

// A place written in the settings by hand: the window wholly on the screen,
// every one of its buttons in reach, at no less than its least size.
void TestWindowsBeside::aHandEditedPlace()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, kept);
    QVERIFY(WriteSettingsFile("[Windows]\n" + KeyOf(window).toLatin1() + "=" + kept + "\n"));
    QVERIFY(OpenGameAt(QStringLiteral("middle")));
    const QWidget* opened = OpenWindow(window);
    QVERIFY(opened);
    QVERIFY2(WellPlaced(opened, Form->InSight()), qPrintable(Misplaced(opened, Form->InSight())));
    for (const QAbstractButton* button : opened->findChildren<QAbstractButton*>())
        if (button->isVisible())
            QVERIFY2(Available().contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())),
                     qPrintable(button->text()));
}

// A place kept over the die and the holder's buttons (the game was smaller,
// or elsewhere): the window is moved off them.
void TestWindowsBeside::aKeptPlaceLeavesTheDieInSight()
{
    QVERIFY(OpenGameAt(QStringLiteral("middle")));
    GiveTheDie(false);
    const QRect over = Form->InSight().adjusted(-20, -20, 20, 20);
    QVERIFY(WriteSettingsFile(QStringLiteral("[Windows]\nReview=\"%1,%2,%3,%4\"\n")
                                  .arg(over.x()).arg(over.y()).arg(over.width()).arg(over.height()).toLatin1()));
    const QWidget* opened = OpenWindow(QStringLiteral("review"));
    QVERIFY(opened);
    QVERIFY2(WellPlaced(opened, Form->InSight()), qPrintable(Misplaced(opened, Form->InSight())));
}

void TestWindowsBeside::keptOnlyWhenMoved_data()
{
    AddWindows({"review", "statistics", "practice", "strategy"});
}

// A window the person never moved is placed beside the game each time it
// opens, and nothing of it is kept; moved, it is kept and comes back there.
void TestWindowsBeside::keptOnlyWhenMoved()
{
    QFETCH(QString, window);
    QVERIFY(OpenGameAt(QStringLiteral("top left")));
    QWidget* opened = OpenWindow(window);
    QVERIFY(opened);
    opened->close();
    QVERIFY(TPreferences().WindowFrame(KeyOf(window)).isNull());

    Form->move(Available().center() - Form->rect().center());
    QTRY_VERIFY(XFrame(Form.get()).contains(Available().center()));
    QVERIFY(OpenWindow(window));
    const QRect game = XFrame(Form.get());
    QVERIFY2(!XFrame(opened).intersects(game) || window == QLatin1String("strategy"),
             qPrintable(QDebug::toString(XFrame(opened))));
    QVERIFY2(Misplaced(opened, Form->InSight()).isEmpty(), qPrintable(Misplaced(opened, Form->InSight())));
    opened->close();
    QVERIFY(TPreferences().WindowFrame(KeyOf(window)).isNull());

    QVERIFY(OpenWindow(window));
    QRect moved = XFrame(opened).translated(5, 5);
    if (!Available().contains(moved))
        moved.translate(-10, -10);
    QVERIFY(MoveAsPerson(opened, moved));
    opened->close();
    QCOMPARE(TPreferences().WindowFrame(KeyOf(window)), moved);
}

// The windows open while the game grows to a new scale, and opened again
// after it: none over the die and the holder's buttons, none kept.
void TestWindowsBeside::aNewScale()
{
    QVERIFY(OpenGameAt(QStringLiteral("middle")));
    GiveTheDie(false);
    const QStringList windows{"statistics", "practice"};
    QList<QWidget*> opened;
    for (const QString& window : windows) {
        opened << OpenWindow(window);
        QVERIFY(opened.back());
    }
    for (const char* percent : {"150 %", "200 %"}) {
        const QSize before = Form->size();
        QVERIFY(ChooseParameters(*Form, [percent](TParametersDialog& d) { Select(d.ScaleBox, QString::fromUtf8(percent)); }));
        QVERIFY(Form->size() != before);
        QVERIFY(QTest::qWaitFor([&] { return Framed(Form.get()); }));
        for (const QWidget* window : opened)
            QVERIFY2(WellPlaced(window, Form->InSight()), qPrintable(Misplaced(window, Form->InSight())));
        for (QWidget* window : opened)
            window->close();
        for (const QString& window : windows)
            QVERIFY(OpenWindow(window));
        for (const QWidget* window : opened)
            QVERIFY2(WellPlaced(window, Form->InSight()), qPrintable(Misplaced(window, Form->InSight())));
    }
    for (const char* key : {"Statistics", "Practice"})
        QVERIFY(TPreferences().WindowFrame(QString::fromLatin1(key)).isNull());
}

void TestWindowsBeside::aWindowThatGrows_data()
{
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("moved"); // by the person first
    for (const char* corner : {"bottom right", "top left"})
        for (const char* window : {"review", "statistics", "practice", "strategy"})
            for (const bool moved : {false, true})
                QTest::addRow("%s, %s%s", window, corner, moved ? ", moved" : "")
                    << QString::fromLatin1(corner) << QString::fromLatin1(window) << moved;
}

// A window whose content comes to need more room than it was placed with
// grows; it stays wholly on the screen and clear of the die and the holder's
// buttons, whether it was beside the game or where the person put it.
void TestWindowsBeside::aWindowThatGrows()
{
    QFETCH(QString, corner);
    QFETCH(QString, window);
    QFETCH(bool, moved);
    QVERIFY(OpenGameAt(corner));
    GiveTheDie(false);
    QWidget* opened = OpenWindow(window);
    QVERIFY(opened);
    if (moved) {
        const QRect frame = XFrame(opened);
        QVERIFY(MoveAsPerson(opened, QRect(Available().bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(1, 1),
                                           frame.size())));
    }
    opened->setMinimumSize(opened->size() + QSize(40, 60));
    QTRY_VERIFY(opened->height() >= opened->minimumHeight());
    QVERIFY2(WellPlaced(opened, Form->InSight()), qPrintable(Misplaced(opened, Form->InSight())));
}

// The review's lines grow as its game goes on; on a smaller screen, where it
// was placed at its least width, it grows with them and stays on the screen.
void TestWindowsBeside::aReviewThatGrowsWithItsGame()
{
    QVERIFY(OpenGameAt(QStringLiteral("middle")));
    TGame& game = Form->CurrentGame;
    game.Dice.ScriptThrows({2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 6, 6, 6, 5, 5, 4, 4, 3, 3, 2});
    Form->NewGameItem->trigger();
    for (int i = 0; i < 3; ++i)
        Form->UseDiceItem->trigger();
    const QWidget* review = OpenWindow(QStringLiteral("review"));
    QVERIFY(review);
    QVERIFY2(WellPlaced(review, Form->InSight()), qPrintable(Misplaced(review, Form->InSight())));
    for (int i = 0; i < 12; ++i) {
        Form->UseDiceItem->trigger();
        if (i % 4 == 3)
            Form->NextItem->trigger();
        QVERIFY2(WellPlaced(review, QRect()), qPrintable(Misplaced(review, QRect())));
    }
}

void TestWindowsBeside::besideEachOther_data()
{
    QTest::addColumn<QString>("corner");
    for (const QString& corner : Corners)
        QTest::newRow(qPrintable(corner)) << corner;
}

// On a 1280 × 1024 screen the review and the statistics both find room beside
// the game wherever it is, clear of each other, whichever opens first.
void TestWindowsBeside::besideEachOther()
{
    QFETCH(QString, corner);
    for (const QStringList& order : {QStringList{"review", "statistics"}, QStringList{"statistics", "review"}}) {
        QVERIFY(OpenGameAt(corner));
        const QRect game = XFrame(Form.get());
        QList<QRect> frames;
        for (const QString& window : order) {
            const QWidget* opened = OpenWindow(window);
            QVERIFY(opened);
            frames << XFrame(opened);
        }
        const QString where = QStringLiteral("game %1, %2 %3, %4 %5")
                                  .arg(QDebug::toString(game), order[0], QDebug::toString(frames[0]), order[1],
                                       QDebug::toString(frames[1]));
        QVERIFY2(!frames[0].intersects(frames[1]), qPrintable(where));
        for (const QRect& frame : frames)
            QVERIFY2(Available().contains(frame) && !frame.intersects(game), qPrintable(where));
        Form.reset();
    }
}

void TestWindowsBeside::theStatisticsShowTheirSummaryWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("corner");
    for (const char* language : {"ru", "en", "de"})
        for (const QString& corner : Corners)
            QTest::addRow("%s, %s", language, qPrintable(corner)) << QString::fromLatin1(language) << corner;
}

// A game given up in each mode, so the summary has all its rows: the window
// opens wide enough to show every column of it.
void TestWindowsBeside::theStatisticsShowTheirSummaryWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, corner);
    UseLanguage(language);
    const auto russian = qScopeGuard([] { UseLanguage(QStringLiteral("ru")); });
    QVERIFY(OpenGameAt(corner));
    for (QAction* mode : {static_cast<QAction*>(nullptr), Form->NoviceItem, Form->AmateurItem, Form->MasterItem}) {
        if (mode) {
            if (!Form->ComputerPartnerItem->isChecked())
                Form->ComputerPartnerItem->trigger();
            mode->trigger();
        }
        GiveTheDie(false);
        Form->UseDiceItem->trigger();
        Form->PartyBtn->click();
    }
    const auto* statistics = static_cast<const TStatisticsWindow*>(OpenWindow(QStringLiteral("statistics")));
    QVERIFY(statistics);
    QTRY_COMPARE(statistics->SummaryTable->rowCount(), 4);
    const QScrollBar* across = statistics->SummaryTable->horizontalScrollBar();
    QTRY_VERIFY2(across->maximum() == 0, qPrintable(QStringLiteral("%1 columns hidden").arg(across->maximum())));
    QVERIFY2(Misplaced(statistics, Form->InSight()).isEmpty(), qPrintable(Misplaced(statistics, Form->InSight())));
}

ZERADEZA_TEST_MAIN(TestWindowsBeside)
#include "tst_windowsbeside.moc"
