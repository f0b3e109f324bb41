/*
 * Spoils or removes single die pictures in the fixture's folder, then plays scripted throws
 * through the real main window and compares the recorded dialogs, the scores and the picture on
 * show. The folder is prepared before MakeForm, except in the blank die test, which removes its
 * file once the window is up. Where dialogs are checked, the log is cleared after the window is
 * built, so messages from start-up do not count. Table comes from the fixture and holds both the
 * folder and the log; it is used between SetUp and TearDown.
 */
#include "DisplayCheck.h"
#include "JpegSamples.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>


namespace {

enum class Bad { Content, Missing, Directory, Fifo, DevZeroLink, Oversized };

} // namespace

Q_DECLARE_METATYPE(Bad)

// The die pictures as the window loads them: bad files of every kind are
// reported and the game goes on.
class TestPictures : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void badFaceIsReportedAndPlayGoesOn_data();
    void badFaceIsReportedAndPlayGoesOn();
    void missingFourComesUpAtEveryRefreshShowingFour();
    void winningThrowOfFourBringsUpNothing();
    void missingBlankAfterStartUp();
    void picturesFromAnotherFolderAreNamedByFullPath();
    void anyPictureFillsTheDieArea_data();
    void anyPictureFillsTheDieArea();

private:
    // A bad picture in place of the named one; false if it could not be made.
    [[nodiscard]] bool Make(BadFile kind, const QString& name, const QByteArray& content = {});
    QImage Face(int face);
};

void TestPictures::init()
{
    SetUp();
}

void TestPictures::cleanup()
{
    TearDown();
}

QImage TestPictures::Face(int face)
{
    // The path is relative, so this works only while the current directory is the one that holds
    // Pictures. The result is a decoded image, so tests compare pixels and not file bytes.
    auto picture = TJPEGImage::Create();
    picture->LoadFromFile(QStringLiteral("Pictures/%1.jpg").arg(face));
    return picture->Picture();
}

bool TestPictures::Make(BadFile kind, const QString& name, const QByteArray& content)
{
    // The good picture goes first, because a directory or a link cannot be created under a name
    // that is still taken.
    Table->Folder.Remove(name);
    return MakeBadFile(kind, Table->Folder.PicturePath(name), content);
}

void TestPictures::badFaceIsReportedAndPlayGoesOn_data()
{
    QTest::addColumn<BadFile>("kind");
    QTest::addColumn<QByteArray>("content");
    // One intact JPEG is the source of the damaged rows. Noise compresses badly, so the scan takes
    // up much of the file and a cut at half its length falls inside the scan.
    const QByteArray noise = EncodeJpeg(Noise(64, 64));
    QTest::newRow("missing") << BadFile::Missing << QByteArray();
    QTest::newRow("empty") << BadFile::Content << QByteArray();
    QTest::newRow("start-of-image marker only") << BadFile::Content << QByteArray("\xFF\xD8", 2);
    QTest::newRow("tables only") << BadFile::Content << TablesOnly(noise);
    QTest::newRow("truncated after the header") << BadFile::Content << noise.left(ScanStart(noise));
    QTest::newRow("truncated in the scan") << BadFile::Content << noise.left(noise.size() / 2);
    QTest::newRow("corrupt entropy data") << BadFile::Content << WithCorruptScan(noise);
    QTest::newRow("a PNG renamed") << BadFile::Content << Png();
    QTest::newRow("a directory") << BadFile::Directory << QByteArray();
    QTest::newRow("a FIFO") << BadFile::Fifo << QByteArray();
    QTest::newRow("a link to /dev/zero") << BadFile::DeviceLink << QByteArray();
    // 65535 is the most a JPEG's 16-bit size fields can hold. Memory reserved on the header's word
    // alone, at four bytes a pixel, would come to about 16 GiB for a small file.
    QTest::newRow("header claiming 65535 x 65535") << BadFile::Content << WithClaimedSize(noise, 65535, 65535);
    QTest::newRow("over the size cap") << BadFile::Oversized << noise;
}

void TestPictures::badFaceIsReportedAndPlayGoesOn()
{
    QFETCH(BadFile, kind);
    QFETCH(QByteArray, content);
    // If the bad file cannot be made, the test stops here and does not go on to pass or fail for
    // another reason.
    QVERIFY(Make(kind, QStringLiteral("3.jpg"), content));

    TMainForm& form = MakeForm();
    Table->Log.Clear();
    TGame& game = form.CurrentGame;
    // Setting the turn and the score by hand makes the sums independent of how the game began:
    // throws of 5, 3 and 2 give 5, 8 and 10.
    game.PartnerActive = false;
    game.Player.CurrentScores = 0;
    game.Dice.ScriptThrows({5, 3, 2});
    form.UseDiceItem->trigger();
    // A good face goes up first, so that the check after the bad one can tell a kept picture from
    // a changed one.
    QCOMPARE(form.Image->Picture(), Face(5));

    form.UseDiceItem->trigger(); // the 3
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message),
             QStringList{QStringLiteral("Не могу найти изображение кубика - файл Pictures/3.jpg")});
    // A bad face is told in a plain message. The error box stays unused, unlike the pass without a
    // blank die in missingBlankAfterStartUp.
    QCOMPARE(Table->Log.Count(TDialogRecord::Error), 0);
    // The die still shows the 5 although a 3 was thrown, while the score takes the 3: 5 + 3 = 8. A
    // failed picture must not cancel the throw.
    QCOMPARE(form.Image->Picture(), Face(5));
    QCOMPARE(game.Player.GetCurrentScores(), 8);
    QCOMPARE(DisplayMismatches(form), QStringList());

    form.UseDiceItem->trigger(); // the game goes on
    QCOMPARE(game.Player.GetCurrentScores(), 10);
    QCOMPARE(form.Image->Picture(), Face(2));
    // The log was not cleared since the bad throw, so a single record means the throw of 2 added
    // no dialog of its own.
    QCOMPARE(Table->Log.Records.size(), 1);
}

void TestPictures::missingFourComesUpAtEveryRefreshShowingFour()
{
    Table->Folder.Remove(QStringLiteral("4.jpg"));
    TMainForm& form = MakeForm();
    TGame& game = form.CurrentGame;
    const QString four = QStringLiteral("Не могу найти изображение кубика - файл Pictures/4.jpg");
    Table->Log.Clear();

    game.PartnerActive = false;
    game.Dice.ScriptThrows({4});
    form.UseDiceItem->trigger(); // a throw of 4
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{four});

    Table->Log.Clear();
    // No die is thrown here. The message comes again because the pass refreshes the display while
    // the last throw is still 4, and the die then ends up blank.
    form.NextItem->trigger(); // a pass while the last throw was 4
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{four});
    QCOMPARE(form.Image->accessibleName(), QStringLiteral("Кубик: пусто"));

    for (QAction* command : {form.NewGameItem}) {
        Table->Log.Clear();
        // Starting a game takes a throw from the script, so the 4 has to be queued before the
        // command is triggered.
        game.Dice.ScriptThrows({4});
        command->trigger(); // a new game drawn with a 4
        QCOMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{four});
    }
    Table->Log.Clear();
    game.Dice.ScriptThrows({4});
    form.PartyBtn->click(); // give up, the next game drawn with a 4
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{four});

    Table->Log.Clear();
    // The counter-check: none of these four throws is a 4, so no message may appear, neither a
    // fresh one nor one left over from before.
    game.Dice.ScriptThrows({5, 6, 2, 3});
    for (int i = 0; i < 4; ++i)
        form.UseDiceItem->trigger();
    QVERIFY(Table->Log.Texts(TDialogRecord::Message).isEmpty());
    QCOMPARE(Table->Log.Count(TDialogRecord::Error), 0);
}

void TestPictures::winningThrowOfFourBringsUpNothing()
{
    Table->Folder.Remove(QStringLiteral("4.jpg"));
    TMainForm& form = MakeForm();
    Table->Log.Clear();
    TGame& game = form.CurrentGame;
    game.PartnerActive = true;
    // 116 plus the thrown 4 makes 120, which wins. The 2 that follows in the script is then the
    // opening throw of the next game, and its face is the one left on the die.
    game.Partner.SumScores = 116;
    game.Dice.ScriptThrows({4, 2});
    form.UseDiceItem->trigger();
    QCOMPARE(game.Partner.GetVictoryCount(), 1);
    // The whole list is compared, so a message about the missing 4 beside the new game message
    // would fail the test.
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message), QStringList{QStringLiteral("Новая Игра!")});
    QCOMPARE(form.Image->Picture(), Face(2));
}

void TestPictures::missingBlankAfterStartUp()
{
    // The window is built while the blank die still exists; only later uses of it are meant to
    // fail.
    TMainForm& form = MakeForm();
    Table->Folder.Remove(QStringLiteral("0.jpg"));
    Table->Log.Clear();
    form.CurrentGame.Dice.ScriptThrows({6});
    form.UseDiceItem->trigger();
    // Kept as the reference for both failures below: neither the clear button nor the pass may
    // change what the die shows.
    const QImage six = form.Image->Picture();

    // Clearing the die has a message of its own, worded differently from the one for a face. The
    // comparison is exact, down to the quotes and spaces.
    form.ClearImageBtn->click();
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message),
             QStringList{QStringLiteral("Не могу найти изображение кубика - файл \" 0.jpg! \" ")});
    QCOMPARE(form.Image->Picture(), six);

    // A pass still happens and is shown; only the blank die at its end fails,
    // in the standard error box, and play goes on.
    Table->Log.Clear();
    // Nothing here fixes whose turn it is, so the button is chosen by the side that holds the die.
    // A click on a disabled button does nothing, and the turn would not change.
    const bool partner = form.CurrentGame.PartnerActive;
    (partner ? form.PartnerStep : form.PlayerStep)->click();
    QCOMPARE(form.CurrentGame.PartnerActive, !partner);
    QCOMPARE(DisplayMismatches(form), QStringList());
    QCOMPARE(Table->Log.Count(TDialogRecord::Message), 0);
    const QStringList errors = Table->Log.Texts(TDialogRecord::Error);
    QCOMPARE(errors.size(), 1);
    // Only the path is required of the error text, so the wording around it may change without
    // breaking this test.
    QVERIFY2(errors.first().contains(QStringLiteral("Pictures/0.jpg")), qPrintable(errors.first()));
    QCOMPARE(form.Image->Picture(), six);

    Table->Log.Clear();
    form.CurrentGame.Dice.ScriptThrows({3});
    form.UseDiceItem->trigger();
    QCOMPARE(form.Image->Picture(), Face(3));
    QVERIFY(Table->Log.Records.isEmpty());
}

// As when start-up chose the installed pictures: they are read from there,
// whatever the current directory, and a missing one is named by its full path.
void TestPictures::picturesFromAnotherFolderAreNamedByFullPath()
{
    TApplication& app = *TApplication::Instance();
    // cleanPath drops a trailing slash, so that adding "/3.jpg" at the end of the test gives a
    // path with a single slash.
    const QString chosen = QDir::cleanPath(Table->Folder.PicturePath(QString()));
    // The application object is shared by all tests. The guard puts the old folder back even when
    // a QCOMPARE leaves the function early.
    const auto restore = qScopeGuard([&app, before = app.PicturesFolder()] { app.SetPicturesFolder(before); });
    app.SetPicturesFolder(chosen);
    const TPicturesFolder startedIn(false);
    Table->Folder.Remove(QStringLiteral("3.jpg"));

    TMainForm& form = MakeForm();
    QCOMPARE(form.Image->accessibleName(), QStringLiteral("Кубик: пусто"));
    Table->Log.Clear();
    form.CurrentGame.Dice.ScriptThrows({5, 3});
    form.UseDiceItem->trigger();
    QCOMPARE(form.Image->accessibleName(), QStringLiteral("Кубик: 5"));
    form.UseDiceItem->trigger();
    QCOMPARE(Table->Log.Texts(TDialogRecord::Message),
             QStringList{QStringLiteral("Не могу найти изображение кубика - файл ") + chosen + QStringLiteral("/3.jpg")});
}

void TestPictures::anyPictureFillsTheDieArea_data()
{
    QTest::addColumn<QSize>("size");
    // The sizes differ in scale and in shape. If proportions were kept, 300 x 40 or 20 x 500 would
    // leave bare bands in an area of another shape.
    QTest::newRow("tiny") << QSize(8, 8);
    QTest::newRow("wide") << QSize(300, 40);
    QTest::newRow("tall") << QSize(20, 500);
    QTest::newRow("large") << QSize(1600, 1200);
}

void TestPictures::anyPictureFillsTheDieArea()
{
    QFETCH(QSize, size);
    QImage green(size, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    // The picture takes the place of the blank die, which a newly built window shows before any
    // throw, so it must be written before MakeForm.
    Table->Folder.Write(QStringLiteral("0.jpg"), EncodeJpeg(green));
    TMainForm& form = MakeForm();
    form.show();
    // The layout has to settle before the grab, or the die might not have its final size yet.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.Image->grab().toImage();
    QCOMPARE(shown.size(), form.Image->size());
    // The four corners and the centre are probed: a band left on any side would take in at least
    // two corners.
    for (const QPoint p : {QPoint(0, 0), QPoint(shown.width() - 1, 0), QPoint(0, shown.height() - 1),
                           QPoint(shown.width() - 1, shown.height() - 1), shown.rect().center()}) {
        const QColor c = shown.pixelColor(p);
        // JPEG is lossy, so the colour (0, 200, 0) may come back slightly changed; the limits
        // allow for that and still rule out a grey or white background.
        QVERIFY2(c.green() > 150 && c.red() < 60 && c.blue() < 60,
                 qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(c.name())));
    }
}

ZERADEZA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
