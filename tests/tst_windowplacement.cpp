/*
 * Checks PlaceBeside, PlaceChosen and OntoScreen on plain rectangles, so no window has to be
 * opened. Qt Test calls each _data slot first to fill a table, then runs the slot of the same name
 * once per row, which fetches the columns by name. The expected rectangles are written out in
 * pixels and imply a gap of 8 between a placed window and the game's frame. Besides the exact
 * place, the first three tests check that the result lies wholly on the screen and clear of the
 * part of the game to be kept in sight.
 */
#include "WindowPlacement.h"

#include <QtTest>

// Where the game's windows go, worked out from rectangles alone.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placeBeside_data();
    void placeBeside();
    void placeBesideTheOthers_data();
    void placeBesideTheOthers();
    void placeChosen_data();
    void placeChosen();
    void ontoScreen_data();
    void ontoScreen();
};

namespace {

const QRect Screen(0, 0, 1280, 1024);
const QSize Review(530, 446);
const QSize Statistics(910, 670);
const QSize Least(300, 250);

// The game's frame as it comes out with Liberation Sans, and what of it must
// stay in sight: the die with the Player's side or with the Partner's.
QRect Game(int x, int y)
{
    return {x, y, 372, 256};
}

// Covers x 8 to 219 of the frame and leaves 152 pixels to its right that a window may cover. It
// shares x 152 to 219 with PartnerKeep, so that strip stays in sight whoever holds the die.
QRect PlayerKeep(const QRect& game)
{
    return {game.x() + 8, game.y() + 90, 212, 130};
}

QRect PartnerKeep(const QRect& game)
{
    return {game.x() + 152, game.y() + 90, 212, 130};
}

} // namespace

void TestWindowPlacement::placeBeside_data()
{
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QRect>("keep");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");

    // The middle game leaves exactly 446 pixels on its left and on its right once the gap is taken
    // off, and 376 above and below. The sides tie, and the rows for the middle settle that the
    // right one wins.
    const QRect topLeft = Game(0, 0), topRight = Game(908, 0), bottomLeft = Game(0, 768),
                bottomRight = Game(908, 768), middle = Game(454, 384);
    QTest::newRow("top left: right of it") << topLeft << PlayerKeep(topLeft) << Review << Least << Screen
                                           << QRect(380, 0, 530, 446);
    QTest::newRow("top right: left of it") << topRight << PlayerKeep(topRight) << Review << Least << Screen
                                           << QRect(370, 0, 530, 446);
    // From 768 a height of 446 would end at 1214, past 1024, so the top goes up to 1024 - 446 =
    // 578.
    QTest::newRow("bottom right: left, up from the screen's foot")
        << bottomRight << PartnerKeep(bottomRight) << Review << Least << Screen << QRect(370, 578, 530, 446);
    QTest::newRow("bottom left: right, up from the screen's foot")
        << bottomLeft << PlayerKeep(bottomLeft) << Review << Least << Screen << QRect(380, 578, 530, 446);
    // Too wide for either side by a few pixels: below or above it instead.
    QTest::newRow("top left, statistics: below")
        << topLeft << PlayerKeep(topLeft) << Statistics << Least << Screen << QRect(0, 264, 910, 670);
    // The left has 908 - 8 = 900 pixels, ten too few. Above, the top is 768 - 8 - 670 = 90, and x
    // comes back from 908 to 1280 - 910 = 370.
    QTest::newRow("bottom right, statistics: above")
        << bottomRight << PlayerKeep(bottomRight) << Statistics << Least << Screen << QRect(370, 90, 910, 670);
    QTest::newRow("more room on the left") << Game(700, 300) << PlayerKeep(Game(700, 300)) << Review << Least
                                           << Screen << QRect(162, 300, 530, 446);
    QTest::newRow("too wide for the right: below") << Game(100, 100) << PlayerKeep(Game(100, 100)) << QSize(1100, 446) << Least
                                     << Screen << QRect(100, 364, 1100, 446);
    // In the middle neither fits whole on the left or the right: shrunk
    // beside it rather than over it.
    QTest::newRow("middle, review: shrunk on the right")
        << middle << PlayerKeep(middle) << Review << Least << Screen << QRect(834, 384, 446, 446);
    // Only the width is cut. The height still fits the screen, so the top moves up from 384 to
    // 1024 - 670 = 354.
    QTest::newRow("middle, statistics: shrunk on the right")
        << middle << PartnerKeep(middle) << Statistics << Least << Screen << QRect(834, 354, 446, 670);
    // No room beside it even shrunk: over the side that waits, never over the
    // die and the holder's buttons.
    const QRect small(0, 0, 800, 600), crowded(200, 150, 400, 300);
    // Left and right have 192 pixels each, above and below 142, all under the least size of 300 by
    // 250. The window takes its least width at the screen's far edge, 800 - 300 = 500, past the
    // kept part, which ends at 420.
    QTest::newRow("no room, the Player holds the die")
        << crowded << QRect(208, 240, 212, 130) << Review << Least << small << QRect(500, 150, 300, 446);
    QTest::newRow("no room, the Partner holds the die")
        << crowded << QRect(380, 240, 212, 130) << Review << Least << small << QRect(0, 150, 300, 446);
    // The right has 260 pixels for a least width of 400, and below there are 216 for a least
    // height of 300. So the window covers part of the game from 640 - 400 = 240, and its height is
    // cut to 480.
    QTest::newRow("the window larger than the screen")
        << topLeft << PlayerKeep(topLeft) << Statistics << QSize(400, 300) << QRect(0, 0, 640, 480)
        << QRect(240, 0, 400, 480);
    // Room is counted to the screen's own right edge, 1280 + 1024 = 2304, so 1680 + 530 = 2210
    // fits.
    QTest::newRow("a screen that does not begin at 0")
        << Game(1300, 40) << PlayerKeep(Game(1300, 40)) << Review << Least << QRect(1280, 30, 1024, 738)
        << QRect(1680, 40, 530, 446);
}

void TestWindowPlacement::placeBeside()
{
    QFETCH(QRect, game);
    QFETCH(QRect, keep);
    QFETCH(QSize, size);
    QFETCH(QSize, least);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect placed = PlaceBeside({game, keep, size, least, screen});
    // Checked before the exact place, so that a failing row names the broken rule first.
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(keep));
    QCOMPARE(placed, expected);
}

void TestWindowPlacement::placeBesideTheOthers_data()
{
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("expected");
    const QRect topLeft = Game(0, 0), bottomRight = Game(908, 768), middle = Game(454, 384);
    // A table as wide as the window wants to be: rows may go, columns not.
    const QSize table(800, 250);
    QTest::newRow("middle, a table: below, lower rather than narrower")
        << middle << table << QList<QRect>{} << QRect(370, 648, 910, 376);
    // Below there are 376 pixels, too few for 420, so the top rises to 1024 - 420 = 604. That is
    // the first row under the kept part, 474 + 130: a table one pixel taller would touch it.
    QTest::newRow("middle, a table too tall to go below: over the game's foot rather than narrower")
        << middle << QSize(800, 420) << QList<QRect>{} << QRect(370, 604, 910, 420);
    QTest::newRow("middle, nothing wanted: shrunk on the right")
        << middle << QSize() << QList<QRect>{} << QRect(834, 354, 446, 670);
    // The gap applies to other windows too: 446 + 8 = 454, which leaves a height of 570.
    QTest::newRow("top left, the review on its right: on the right, under the review")
        << topLeft << QSize() << QList<QRect>{{380, 0, 530, 446}} << QRect(380, 454, 900, 570);
    // The window must end at 834 - 8 = 826, which still holds the table's 800.
    QTest::newRow("middle, the review on its right: below, beside the review")
        << middle << table << QList<QRect>{{834, 354, 446, 446}} << QRect(0, 648, 826, 376);
    QTest::newRow("bottom right, the review on its left: on the left, over the review")
        << bottomRight << QSize() << QList<QRect>{{370, 578, 530, 446}} << QRect(0, 0, 900, 570);
    // No room clear of the other: as if it were not there.
    QTest::newRow("top left, the other filling the rest of the screen")
        << topLeft << QSize() << QList<QRect>{{380, 0, 900, 1024}, {0, 264, 380, 760}} << QRect(0, 264, 910, 670);
}

// The statistics, with the review or another window already open.
void TestWindowPlacement::placeBesideTheOthers()
{
    QFETCH(QRect, game);
    QFETCH(QSize, wanted);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, expected);
    const QRect keep = PlayerKeep(game);
    const QRect placed = PlaceBeside({game, keep, Statistics, Least, Screen, wanted, {others.begin(), others.end()}});
    QVERIFY(Screen.contains(placed));
    QVERIFY(!placed.intersects(keep));
    QCOMPARE(placed, expected);
}

void TestWindowPlacement::placeChosen_data()
{
    QTest::addColumn<QRect>("chosen");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("clear of the game: where it was") << QRect(40, 50, 400, 300) << QRect(40, 50, 400, 300);
    QTest::newRow("over the game, clear of the die and the buttons: where it was")
        << QRect(700, 300, 400, 260) << QRect(700, 300, 400, 260);
    // The size must be raised before the place is corrected: a window still one pixel wide would
    // be put at 1279 and then grow off the screen.
    QTest::newRow("a point far up on the right: at least its least size, in the corner")
        << QRect(5000, -5000, 1, 1) << QRect(980, 0, 300, 250);
    QTest::newRow("far down on the right, smaller than its least")
        << QRect(32000, 32000, 280, 280) << QRect(980, 744, 300, 280);
    // Right takes 674 - 600 = 74 pixels, down 104, up 326 and left 538. No gap is added here.
    QTest::newRow("over the die: moved off it the shortest way, to the right")
        << QRect(600, 500, 400, 300) << QRect(674, 500, 400, 300);
    QTest::newRow("over the holder's buttons: moved up off them")
        << QRect(300, 80, 600, 400) << QRect(300, 74, 600, 400);
    // It is the chosen size that shrinks, not Review: the height stays 1024 and only the width
    // drops to 446.
    QTest::newRow("as big as the screen: beside the game, shrunk")
        << QRect(0, 0, 1280, 1024) << QRect(834, 0, 446, 1024);
}

// A place the person left a window at, or wrote in the settings by hand.
void TestWindowPlacement::placeChosen()
{
    QFETCH(QRect, chosen);
    QFETCH(QRect, expected);
    const QRect game = Game(454, 384), keep = PlayerKeep(game);
    const QRect placed = PlaceChosen(chosen, {game, keep, Review, Least, Screen});
    QVERIFY(Screen.contains(placed));
    QVERIFY(!placed.intersects(keep));
    QCOMPARE(placed, expected);
}

void TestWindowPlacement::ontoScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("on it") << QRect(100, 100, 500, 400) << Screen << QRect(100, 100, 500, 400);
    QTest::newRow("filling it") << Screen << Screen << Screen;
    QTest::newRow("half off the left") << QRect(-300, 100, 500, 400) << Screen << QRect(0, 100, 500, 400);
    QTest::newRow("off the bottom right") << QRect(1000, 900, 500, 400) << Screen << QRect(780, 624, 500, 400);
    QTest::newRow("on a screen no longer there") << QRect(1500, 200, 500, 400) << Screen
                                                 << QRect(780, 200, 500, 400);
    // Size and place are both corrected: moving alone could not bring 2000 by 1500 onto the
    // screen.
    QTest::newRow("larger than the screen") << QRect(-50, -50, 2000, 1500) << Screen << Screen;
    QTest::newRow("under a panel at the top") << QRect(10, 0, 500, 400) << QRect(0, 30, 1280, 994)
                                              << QRect(10, 30, 500, 400);
    QTest::newRow("taller than a smaller screen") << QRect(100, 100, 500, 900) << QRect(0, 0, 1024, 768)
                                                  << QRect(100, 0, 500, 768);
}

void TestWindowPlacement::ontoScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    QCOMPARE(OntoScreen(frame, screen), expected);
}

// Runs without an application object, which suffices while the tests use only rectangles; one that
// opens a widget would need another main.
QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
