#include "Preferences.h"
#include "ProgramRun.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

// The choices kept between runs, and what the game does when the settings file
// is something it must not open.
class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void fileIsWhereQSettingsKeepsIt();
    void theChoiceIsKept();
    void aWindowFrameIsKept();
    void aStoredWindowFrame_data();
    void aStoredWindowFrame();
    void notAFileMeansTheDefaults_data();
    void notAFileMeansTheDefaults();
    void theGameStartsWhateverTheFileIs_data();
    void theGameStartsWhateverTheFileIs();
    void settingsArePrivate_data();
    void settingsArePrivate();
};

namespace {

// Permission bits as the kernel has them, in octal; "none" for nothing there.
QString Mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? QString::number(info.st_mode & 07777, 8)
                                                                     : QStringLiteral("none");
}

QString Mode(int bits)
{
    return bits < 0 ? QStringLiteral("none") : QString::number(bits, 8);
}

bool IsFifo(const QString& path)
{
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 && S_ISFIFO(s.st_mode);
}

// Puts in place of the settings file what the row names: a FIFO, a link to
// one, a link to a device. The FIFO (if any) is returned so the test can look
// at it afterwards.
QString PlaceInstead(const QString& path, const QString& kind, const QString& scratch)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QString fifo = kind == QLatin1String("FIFO") ? path : scratch + QStringLiteral("/elsewhere.fifo");
    if (kind.contains(QLatin1String("FIFO"))) {
        QFile::remove(fifo);
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            return {};
    }
    if (kind == QLatin1String("link to a FIFO"))
        QFile::link(fifo, path);
    else if (kind == QLatin1String("link to /dev/null"))
        QFile::link(QStringLiteral("/dev/null"), path);
    return kind.contains(QLatin1String("FIFO")) ? fifo : QString();
}

void AddKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"FIFO", "link to a FIFO", "link to /dev/null"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

void TestPreferences::init()
{
    QFile::remove(TPreferences().FileName());
}

void TestPreferences::fileIsWhereQSettingsKeepsIt()
{
    const TPreferences preferences;
    QCOMPARE(preferences.FileName(), QSettings().fileName());
    QVERIFY(preferences.Usable());
}

void TestPreferences::theChoiceIsKept()
{
    QVERIFY(!TPreferences().ComputerPartner());
    TPreferences().SetComputerPartner(true);
    QVERIFY(TPreferences().ComputerPartner());
    QCOMPARE(QSettings().value(QStringLiteral("Partner/Computer")).toString(), QStringLiteral("true"));
    TPreferences().SetComputerPartner(false);
    QVERIFY(!TPreferences().ComputerPartner());
    // A link to a regular file is as good as the file.
    QTemporaryDir scratch;
    const QString target = scratch.filePath(QStringLiteral("kept.conf"));
    QVERIFY(QFile::rename(TPreferences().FileName(), target));
    QVERIFY(QFile::link(target, TPreferences().FileName()));
    TPreferences().SetComputerPartner(true);
    QVERIFY(TPreferences().Usable());
    QVERIFY(TPreferences().ComputerPartner());
    QVERIFY(QFileInfo(TPreferences().FileName()).isSymLink());
}

void TestPreferences::aWindowFrameIsKept()
{
    QVERIFY(TPreferences().WindowFrame(QStringLiteral("Review")).isNull());
    TPreferences().SetWindowFrame(QStringLiteral("Review"), QRect(-20, 700, 530, 446));
    TPreferences().SetWindowFrame(QStringLiteral("Statistics"), QRect(0, 0, 910, 670));
    QCOMPARE(TPreferences().WindowFrame(QStringLiteral("Review")), QRect(-20, 700, 530, 446));
    QCOMPARE(TPreferences().WindowFrame(QStringLiteral("Statistics")), QRect(0, 0, 910, 670));
    // Each window has its own, and other choices are left alone.
    TPreferences().SetComputerPartner(true);
    TPreferences().SetWindowFrame(QStringLiteral("Review"), QRect(10, 20, 300, 200));
    QCOMPARE(TPreferences().WindowFrame(QStringLiteral("Statistics")), QRect(0, 0, 910, 670));
    QVERIFY(TPreferences().ComputerPartner());
}

// What the settings file holds for a window, as a person or another program
// may have written it: anything but four sane numbers means no place.
void TestPreferences::aStoredWindowFrame_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("as written") << QByteArray("\"100,50,520,420\"") << QRect(100, 50, 520, 420);
    QTest::newRow("without quotes") << QByteArray("100,50,520,420") << QRect(100, 50, 520, 420);
    QTest::newRow("off the screen, left") << QByteArray("\"-3000,-40,520,420\"") << QRect(-3000, -40, 520, 420);
    QTest::newRow("spaces") << QByteArray("\" 100 , 50 ,520, 420\"") << QRect(100, 50, 520, 420);
    QTest::newRow("three numbers") << QByteArray("\"100,50,520\"") << QRect();
    QTest::newRow("five numbers") << QByteArray("\"100,50,520,420,1\"") << QRect();
    QTest::newRow("a word") << QByteArray("\"left,50,520,420\"") << QRect();
    QTest::newRow("a fraction") << QByteArray("\"100.5,50,520,420\"") << QRect();
    QTest::newRow("no width") << QByteArray("\"100,50,0,420\"") << QRect();
    QTest::newRow("negative height") << QByteArray("\"100,50,520,-420\"") << QRect();
    QTest::newRow("huge width") << QByteArray("\"0,0,2147483647,420\"") << QRect();
    QTest::newRow("beyond int") << QByteArray("\"0,0,99999999999,420\"") << QRect();
    QTest::newRow("far away") << QByteArray("\"40000,0,520,420\"") << QRect();
    QTest::newRow("Qt's own rectangle") << QByteArray("@Rect(100 50 520 420)") << QRect();
    QTest::newRow("empty") << QByteArray("") << QRect();
}

void TestPreferences::aStoredWindowFrame()
{
    QFETCH(QByteArray, stored);
    QFETCH(QRect, expected);
    QVERIFY(WriteSettingsFile("[Windows]\nReview=" + stored + "\n"));
    QCOMPARE(TPreferences().WindowFrame(QStringLiteral("Review")), expected);
    QVERIFY(TPreferences().WindowFrame(QStringLiteral("Statistics")).isNull());
}

void TestPreferences::notAFileMeansTheDefaults_data()
{
    AddKinds();
    QTest::newRow("link that leads nowhere") << QStringLiteral("dangling link");
}

void TestPreferences::notAFileMeansTheDefaults()
{
    QFETCH(QString, kind);
    QTemporaryDir scratch;
    const QString path = TPreferences().FileName();
    QString fifo;
    if (kind == QLatin1String("dangling link")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(QFile::link(scratch.filePath(QStringLiteral("nothing")), path));
    } else {
        fifo = PlaceInstead(path, kind, scratch.path());
    }
    // Opening a FIFO for reading would wait here for a writer that never comes.
    TPreferences preferences;
    QVERIFY(!preferences.Usable());
    QVERIFY(!preferences.ComputerPartner());
    preferences.SetComputerPartner(true);
    QVERIFY(!TPreferences().ComputerPartner());
    if (!fifo.isEmpty())
        QVERIFY(IsFifo(fifo));
    if (kind == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("nothing"))));
    QFile::remove(path);
}

void TestPreferences::theGameStartsWhateverTheFileIs_data()
{
    AddKinds();
}

// The real program, with its settings in a scratch XDG_CONFIG_HOME: its window
// shows, and the FIFO is left as it was.
void TestPreferences::theGameStartsWhateverTheFileIs()
{
    QFETCH(QString, kind);
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("Zeradeza/Zeradeza.conf"));
    const QString fifo = PlaceInstead(path, kind, config.path());
    QVERIFY(QFileInfo(path).isSymLink() || IsFifo(path));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    TProgramRun game(QStringLiteral(ZERADEZA_EXECUTABLE), {}, environment,
                     QFileInfo(QStringLiteral(ZERADEZA_PICTURES_DIR)).absolutePath());
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(game.Id()),
                                             QStringLiteral("--name"), QStringLiteral("^Zeradeza$")});
    const bool found = search.waitForFinished(20000) && search.exitCode() == 0
        && !search.readAllStandardOutput().trimmed().isEmpty();
    if (search.state() != QProcess::NotRunning)
        search.kill();
    QVERIFY2(found, "no window within 20 s");
    QVERIFY(!game.Finished(0));
    if (!fifo.isEmpty())
        QVERIFY(IsFifo(fifo));
}

void TestPreferences::settingsArePrivate_data()
{
    // The folder's and the file's modes before (-1: not there), and after a choice is stored.
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("folderBefore");
    QTest::addColumn<int>("fileBefore");
    QTest::addColumn<int>("folderAfter");
    QTest::addColumn<int>("fileAfter");
    QTest::addColumn<bool>("kept");
    QTest::newRow("umask 022") << 022 << -1 << -1 << 0700 << 0600 << true;
    QTest::newRow("umask 000") << 0 << -1 << -1 << 0700 << 0600 << true;
    QTest::newRow("umask 077") << 077 << -1 << -1 << 0700 << 0600 << true;
    QTest::newRow("a folder there, no file, umask 000") << 0 << 0755 << -1 << 0700 << 0600 << true;
    QTest::newRow("an earlier run's, open to all") << 0 << 0777 << 0666 << 0700 << 0600 << true;
    QTest::newRow("open to the group") << 022 << 0750 << 0640 << 0700 << 0600 << true;
    // What the owner made read-only stays so, and the choice is not kept.
    QTest::newRow("a file made read-only") << 022 << 0755 << 0444 << 0700 << 0400 << false;
    QTest::newRow("a folder made read-only") << 022 << 0555 << 0644 << 0500 << 0600 << false;
    QTest::newRow("a folder made read-only, no file") << 022 << 0555 << -1 << 0500 << -1 << false;
}

// No other user of the machine reads or changes the settings, whatever the
// umask; the game never makes writable what its owner made read-only.
void TestPreferences::settingsArePrivate()
{
    QFETCH(int, mask);
    QFETCH(int, folderBefore);
    QFETCH(int, fileBefore);
    QFETCH(int, folderAfter);
    QFETCH(int, fileAfter);
    QFETCH(bool, kept);
    const QString file = TPreferences().FileName();
    const QString folder = QFileInfo(file).absolutePath();
    QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
    const auto restoreFolder = qScopeGuard([&] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(folder).removeRecursively();
    });
    if (folderBefore >= 0)
        QVERIFY(QDir().mkpath(folder));
    if (fileBefore >= 0) {
        QVERIFY(WriteSettingsFile("[Partner]\nStrength=novice\n"));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(fileBefore)) == 0);
    }
    if (folderBefore >= 0)
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderBefore)) == 0);
    const mode_t before = ::umask(mode_t(mask));
    const auto restoreMask = qScopeGuard([before] { ::umask(before); });

    TPreferences().SetComputerPartner(true);
    TPreferences().SetWindowFrame(QStringLiteral("Review"), QRect(10, 20, 300, 200));
    TPreferences().SetParameters(TParameters{});

    QCOMPARE(Mode(folder), Mode(folderAfter));
    QCOMPARE(Mode(file), Mode(fileAfter));
    QCOMPARE(TPreferences().ComputerPartner(), kept);
    QCOMPARE(TPreferences().WindowFrame(QStringLiteral("Review")).isNull(), !kept);
    // What was there before is read as it was.
    if (fileBefore >= 0)
        QCOMPARE(TPreferences().ComputerStrength(), TStrength::Novice);
}

ZERADEZA_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
