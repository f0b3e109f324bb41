#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// What the package tells before anyone plays: the description a package
// manager shows and the one software centres show.
class TestPackageTexts : public QObject
{
    Q_OBJECT
private slots:
    void descriptionsSayWhatIsTrue_data();
    void descriptionsSayWhatIsTrue();
};

void TestPackageTexts::descriptionsSayWhatIsTrue_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("part"); // the text looked at, as a pattern with one group
    QTest::newRow("Debian package") << "dist/CMakeLists.txt" << "(?s)CPACK_PACKAGE_DESCRIPTION\\s*\"(.*?)\"\\)";
    QTest::newRow("AppStream, playing alone") << "dist/org.zeradeza.Zeradeza.metainfo.xml"
                                             << "(?s)<p>\\s*(Alone\\?.*?)</p>";
}

// The computer plays at the strength chosen, the best of them perfectly, and
// the game speaks more than Russian and English.
void TestPackageTexts::descriptionsSayWhatIsTrue()
{
    QFETCH(QString, file);
    QFETCH(QString, part);
    QFile source(QStringLiteral(ZERADEZA_SOURCE_DIR "/") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    const QRegularExpressionMatch match = QRegularExpression(part).match(QString::fromUtf8(source.readAll()));
    QVERIFY2(match.hasMatch(), qPrintable(part));
    const QString text = match.captured(1).simplified();
    for (const char* strength : {"Novice", "Amateur", "Master"})
        QVERIFY2(text.contains(QLatin1String(strength)), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Russian or English")), qPrintable(text));
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(computer|It),? (which )?plays perfectly"))), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestPackageTexts)
#include "tst_packagetexts.moc"
