/*
 * Starts the built game as a child process and checks its exit status, output and error text. Qt
 * Test runs a test function once for every row that its _data function adds, with the columns
 * fetched by name. The first pair covers answers that must come without a display, matched against
 * regular expressions. The second pair starts the game on the offscreen platform and expects it to
 * be still running after its log line about the pictures.
 */
#include "ProgramRun.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

// The game's command line, seen from a terminal: what it answers by itself
// needs no display, and Qt's own options still reach Qt.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void answeredWithoutADisplay_data();
    void answeredWithoutADisplay();
    void qtOptionsStartTheGame_data();
    void qtOptionsStartTheGame();
};

void TestCommandLine::answeredWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // (?s) lets a dot match line breaks too, so this one pattern fixes the order of the options
    // and keys and leaves the wording between them open.
    const QString help = QStringLiteral(
        "(?s)^\\S+: \\S*Zeradeza \\[\\S+\\]\\n.*\\n  -h, --help .*\\n  -v, --version .*-platform.*"
        "\\n  Enter +бросить кубик\\n  Esc +передать ход\\n  Ctrl\\+N .*\\n  Ctrl\\+Q .*\\n  Ctrl\\+H .*\\n"
        "  Ctrl\\+M .*\\n  Ctrl\\+R .*\\n  Ctrl\\+T .*\\n  Ctrl\\+P .*\\n  Ctrl\\+G .*\\n  Ctrl\\+, .*\\n  F1 .*Pictures/0\\.jpg.*\\n  /\\S*/share/zeradeza\\n");
    // Escaped, since a dot in the version would otherwise match some other character too.
    const QString version = QStringLiteral("^Zeradeza %1\\n$").arg(QRegularExpression::escape(ZERADEZA_VERSION));
    const QString none = QStringLiteral("^$");
    // Takes a piece of a regular expression, which is why the caller below escapes the dot in
    // game.sav. Without (?s) a dot stops at a line break, so the complaint has to fit on one line,
    // followed by the line that points to --help.
    const auto refused = [](const QString& what) {
        // Qt words its own complaints, in the game's language, with its own quotes.
        return QStringLiteral("^Zeradeza: .*[«']%1[»'].*\\n.*Zeradeza --help\\n$").arg(what);
    };
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << none;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << none;
    // If fusion were not taken as the value of -style, it would be refused as a stray argument,
    // like game.sav below.
    QTest::newRow("--help after a Qt option and its value") << QStringList{"-style", "fusion", "--help"} << 0
                                                            << help << none;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << none;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << none;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << none << refused("bogus");
    QTest::newRow("unknown single-dash option") << QStringList{"-x"} << 2 << none << refused("x");
    QTest::newRow("a Qt option without its value") << QStringList{"-platform"} << 2 << none
                                                   << refused("-platform");
    QTest::newRow("an argument") << QStringList{"game.sav"} << 2 << none << refused("game\\.sav");
}

void TestCommandLine::answeredWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    TProgramRun run(QStringLiteral(ZERADEZA_EXECUTABLE), arguments, WithoutDisplay(), QDir::tempPath());
    // A program that tried to open a window here would abort.
    QVERIFY(run.Finished(10'000));
    // An exit code says nothing useful after a crash, so a crash is ruled out first.
    QVERIFY(!run.Crashed());
    QCOMPARE(run.ExitCode(), status);
    const QString shown = QString::fromUtf8(run.Output());
    QVERIFY2(QRegularExpression(output).match(shown).hasMatch(), qPrintable(shown));
    const QString written = QString::fromUtf8(run.Errors());
    QVERIFY2(QRegularExpression(errors).match(written).hasMatch(), qPrintable(written));
}

void TestCommandLine::qtOptionsStartTheGame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--platform, -style") << QStringList{"--platform", "offscreen", "-style", "fusion"};
    // -reverse stands alone while its neighbours take a value, so the row mixes both forms.
    QTest::newRow("-platform, -reverse, -qwindowtitle")
        << QStringList{"-platform", "offscreen", "-reverse", "-qwindowtitle", "Кости"};
}

void TestCommandLine::qtOptionsStartTheGame()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = WithoutDisplay();
    // Switches on the info messages of the category whose prefix ErrorLine waits for below.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zeradeza.pictures.info=true"));
    // path() drops the last component, so the game starts in the folder above its pictures and is
    // expected to report the relative name.
    const QString gameFolder = QFileInfo(QStringLiteral(ZERADEZA_PICTURES_DIR)).path();

    TProgramRun run(QStringLiteral(ZERADEZA_EXECUTABLE), arguments, environment, gameFolder);
    // Said once the application object stands on its platform...
    QCOMPARE(run.ErrorLine(QStringLiteral("zeradeza.pictures: "), 10'000), QStringLiteral("Pictures"));
    // ...and the game then runs until its window is closed.
    QVERIFY2(!run.Finished(1'000), run.Errors().constData());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
