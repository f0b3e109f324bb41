#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

// Every catalogue against the program's sources as they are now: lupdate
// gathers the sources' texts into a scratch copy, and every one of them must
// be translated there, and nothing the sources no longer use may be left. The
// Russian catalogue holds the texts with a count alone, in Russian's forms.
class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
};

namespace {

QStringList TranslatedSources()
{
    QStringList files;
    const QDir project(QStringLiteral(ZERADEZA_SOURCE_DIR));
    for (const QString& glob : QStringLiteral(ZERADEZA_TRANSLATED_GLOBS).split(QLatin1Char('|'))) {
        const QDir folder(project.filePath(glob.section(QLatin1Char('/'), 0, -2)));
        for (const QString& name : folder.entryList({glob.section(QLatin1Char('/'), -1)}, QDir::Files))
            files << folder.filePath(name);
    }
    return files;
}

// Runs a tool; its output, or nothing when it fails.
std::optional<QString> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAll());
}

// %1, %L1, %n: what the program fills in.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

// "&&" is a plain ampersand, "&nbsp;" an entity of rich text; any other "&"
// marks the key of a menu or a button.
bool HasAccelerator(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&#?\\w+;"));
    return text.remove(QStringLiteral("&&")).remove(entity).contains(QLatin1Char('&'));
}

// What is wrong with each message of a catalogue that lupdate has brought up
// to date: unfinished (new in the sources), vanished or obsolete (gone from
// them), empty, or not filling in what the source fills in.
QStringList Problems(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read %1").arg(path)};
    QStringList problems;
    QXmlStreamReader xml(&file);
    bool numerus = false;
    QString source;
    QString type;
    QStringList forms;
    const auto check = [&]() -> QString {
        if (!type.isEmpty())
            return type;
        if (forms.isEmpty() || forms.contains(QString()))
            return QStringLiteral("empty");
        QStringList wanted = Placeholders(source);
        if (numerus)
            wanted.removeAll(QStringLiteral("%n")); // a form for one may say it in words
        for (const QString& form : std::as_const(forms)) {
            QStringList given = Placeholders(form);
            if (numerus)
                given.removeAll(QStringLiteral("%n"));
            if (given != wanted)
                return QStringLiteral("placeholders differ");
            if (HasAccelerator(form) != HasAccelerator(source))
                return QStringLiteral("keyboard accelerator lost or added");
        }
        return {};
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (const QString problem = check(); !problem.isEmpty())
                problems << QStringLiteral("%1: «%2»").arg(problem, source.left(60));
        } else if (!xml.isStartElement()) {
            continue;
        } else if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            source.clear();
            type.clear();
            forms.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            type = xml.attributes().value(QLatin1String("type")).toString();
            if (!numerus)
                forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            forms << xml.readElementText();
        }
    }
    if (xml.hasError())
        problems << xml.errorString();
    return problems;
}

} // namespace

void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("pluralsOnly");
    for (const QString& path : QStringLiteral(ZERADEZA_TS_FILES).split(QLatin1Char('|')))
        QTest::newRow(qPrintable(QFileInfo(path).completeBaseName())) << path << false;
    const QString plurals = QStringLiteral(ZERADEZA_PLURALS_TS);
    QTest::newRow(qPrintable(QFileInfo(plurals).completeBaseName())) << plurals << true;
}

void TestCatalogues::complete()
{
    QFETCH(QString, catalogue);
    QFETCH(bool, pluralsOnly);
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // The language it says it is in, which gives its plural forms, is the one its name gives.
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    const QLocale declared(xml.attributes().value(QLatin1String("language")).toString());
    const QLocale named(QFileInfo(catalogue).completeBaseName().section(QLatin1Char('_'), 1, -1));
    QCOMPARE(declared.language(), named.language());
    QCOMPARE(declared.script(), named.script());
    file.close();

    const QStringList sources = TranslatedSources();
    QVERIFY(!sources.isEmpty());
    QStringList options{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    if (pluralsOnly)
        options << QStringLiteral("-pluralonly");
    QVERIFY(Run(QStringLiteral(ZERADEZA_LUPDATE), options + sources + QStringList{QStringLiteral("-ts"), copy}));
    const QStringList problems = Problems(copy);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (pluralsOnly) {
        // Nothing but texts with a count: they are what it is for.
        QFile gathered(copy);
        QVERIFY(gathered.open(QIODevice::ReadOnly));
        const QByteArray content = gathered.readAll();
        QVERIFY(content.count("<message numerus=\"yes\">") > 0);
        QCOMPARE(content.count("<message"), content.count("<message numerus=\"yes\">"));
    }

    // lrelease agrees: everything finished, nothing left untranslated.
    const QString report =
        Run(QStringLiteral(ZERADEZA_LRELEASE), {copy, QStringLiteral("-qm"), copy + QStringLiteral(".qm")})
            .value_or(QStringLiteral("lrelease failed"));
    QVERIFY2(report.contains(QLatin1String(" 0 unfinished")) && !report.contains(QLatin1String("untranslated")),
             qPrintable(report));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
