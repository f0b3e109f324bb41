/*
 * Runs the installed program as a separate process from a prepared folder and reads in its log
 * output which Pictures folder it chose. The rows vary the starting folder, the place of the
 * executable and the presence of XDG data. Together they fix the order of search: the starting
 * folder, the data found by the executable, the XDG folders, and the starting folder again when
 * none of them has a die. Test files go into a temporary folder, so the installation is left as it
 * was.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class Start { OwnPictures, Photographs, Empty, DataFolder };
enum class Executable { Installed, Moved };
enum class Used { Own, ByExecutable, Xdg };

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Executable)
Q_DECLARE_METATYPE(Used)

// The installed game, started from different folders: which Pictures folder
// it reads its die from.
class TestPicturesFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void folderUsed_data();
    void folderUsed();
};

void TestPicturesFolder::initTestCase()
{
    // A failure in initTestCase ends the run, so a missing installation gives one clear message in
    // place of a failure for every row.
    QVERIFY2(QFileInfo::exists(QStringLiteral(ZERADEZA_INSTALLED_EXECUTABLE)),
             "not installed: ctest installs it first (install_to_test_prefix)");
}

void TestPicturesFolder::folderUsed_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Executable>("executable");
    QTest::addColumn<bool>("xdgHasData");
    QTest::addColumn<Used>("used");

    // Data is present in all three places in this row, so it shows that the starting folder comes
    // first.
    QTest::newRow("own Pictures") << Start::OwnPictures << Executable::Installed << true << Used::Own;
    // A home folder's Pictures holds photographs, not a die.
    QTest::newRow("Pictures without the die") << Start::Photographs << Executable::Installed << true
                                               << Used::ByExecutable;
    QTest::newRow("empty") << Start::Empty << Executable::Installed << true << Used::ByExecutable;
    // Here the starting folder and the data found by the executable are the same folder. Expecting
    // the relative name shows which of the two was tried first.
    QTest::newRow("the data folder itself") << Start::DataFolder << Executable::Installed << false << Used::Own;
    QTest::newRow("empty, no data by the executable") << Start::Empty << Executable::Moved << true << Used::Xdg;
    // Then the message about the missing blank die names Pictures/0.jpg.
    QTest::newRow("empty, no data anywhere") << Start::Empty << Executable::Moved << false << Used::Own;
}

void TestPicturesFolder::folderUsed()
{
    QFETCH(Start, start);
    QFETCH(Executable, executable);
    QFETCH(bool, xdgHasData);
    QFETCH(Used, used);

    const QString data = QStringLiteral(ZERADEZA_INSTALLED_DATA);
    // Declared before the run, so it is destroyed after it and the program's folder exists as long
    // as the run object does.
    QTemporaryDir scratch;
    const QDir dir(scratch.path());
    QString folder = dir.filePath(QStringLiteral("start"));
    QVERIFY(dir.mkpath(QStringLiteral("start")));
    // Only the blank die tells a Pictures folder of ours.
    const auto withDie = [&dir](const QString& pictures, const char* file = "0.jpg") {
        // Opening for writing creates an empty file, which is enough because the choice of folder
        // depends on the file's name being there, not on a readable picture.
        return dir.mkpath(pictures) && QFile(QDir(dir.filePath(pictures)).filePath(QLatin1String(file))).open(QIODevice::WriteOnly);
    };
    // Start::Empty needs no branch: the folder made above simply stays empty.
    if (start == Start::OwnPictures)
        QVERIFY(withDie(QStringLiteral("start/Pictures")));
    else if (start == Start::Photographs)
        QVERIFY(withDie(QStringLiteral("start/Pictures"), "holiday.jpg"));
    else if (start == Start::DataFolder)
        folder = data;

    QString program = QStringLiteral(ZERADEZA_INSTALLED_EXECUTABLE);
    // The program is copied, not moved, so later rows still find the installation. QFile::copy
    // keeps the permissions, so the copy can be run, but it has no data in the place where the
    // installed one finds its own.
    if (executable == Executable::Moved) {
        QVERIFY(dir.mkpath(QStringLiteral("bin")));
        const QString moved = dir.filePath(QStringLiteral("bin/Zeradeza"));
        QVERIFY(QFile::copy(program, moved));
        program = moved;
    }

    // The folder under xdg takes the last part of the installed data path: data ending in share/x
    // gives xdg/x/Pictures.
    const QString xdgPictures = dir.filePath(QStringLiteral("xdg/%1/Pictures").arg(QFileInfo(data).fileName()));
    if (xdgHasData)
        QVERIFY(withDie(xdgPictures));
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The test learns the chosen folder from this category's info line, so the line is switched on
    // here and not left to the defaults.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zeradeza.pictures.info=true"));
    // Nothing installed on this machine may answer in their place.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home")));
    // The home folder named above is never created, and xdg exists only in rows with xdgHasData,
    // so a row without it offers no XDG data at all.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dir.filePath(QStringLiteral("xdg")));

    // The starting folder is reported by its relative name, the other two by full path, so the
    // text alone tells which was chosen.
    const QString expected = used == Used::Own            ? QStringLiteral("Pictures")
                             : used == Used::ByExecutable ? data + QStringLiteral("/Pictures")
                                                          : xdgPictures;
    TProgramRun run(program, {}, environment, folder);
    QCOMPARE(run.ErrorLine(QStringLiteral("zeradeza.pictures: "), 10'000), expected);
}

QTEST_GUILESS_MAIN(TestPicturesFolder)
#include "tst_picturesfolder.moc"
