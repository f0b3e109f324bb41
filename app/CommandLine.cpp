#include "CommandLine.h"

#include "PicturesFolder.h"
#include "Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <utility>

namespace {

constexpr int UsageError = 2;

// Qt's own options, which QApplication and the X11 platform take after us:
// known here only so as not to be refused.
const char* const QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "qmljsdebugger", "style", "stylesheet", "display", "geometry", "name",
    "title", "visual",
};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

class TCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    TCommandLine();

    // Nothing asked of the command line itself, nothing unknown on it.
    bool GameMayStart(const QStringList& arguments);

    // Prints the help, the version or what is wrong with the arguments, and
    // gives the exit status.
    int Answer(const QStringList& arguments);

private:
    QString Help() const;
    static QString Keys();
    static QString PictureFolders();

    QCommandLineParser Parser;
    QCommandLineOption HelpOption;
    QCommandLineOption VersionOption;
};

TCommandLine::TCommandLine()
    : HelpOption({QStringLiteral("h"), QStringLiteral("help")}, tr("Показать эту справку и выйти."))
    , VersionOption({QStringLiteral("v"), QStringLiteral("version")}, tr("Показать версию и выйти."))
{
    // -platform and --platform alike, as Qt itself reads its options.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(tr("Игра в кости для двоих за одним компьютером."));
    Parser.addOption(HelpOption);
    Parser.addOption(VersionOption);
    const auto addQtOption = [this](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(option);
    };
    for (const char* name : QtOptionsWithValue)
        addQtOption(name, QStringLiteral("value"));
    for (const char* name : QtFlags)
        addQtOption(name, QString());
}

bool TCommandLine::GameMayStart(const QStringList& arguments)
{
    return Parser.parse(arguments) && Parser.positionalArguments().isEmpty() && !Parser.isSet(HelpOption)
           && !Parser.isSet(VersionOption);
}

int TCommandLine::Answer(const QStringList& arguments)
{
    QString error;
    if (!Parser.parse(arguments))
        error = Parser.errorText();
    else if (!Parser.positionalArguments().isEmpty())
        error = tr("Лишний аргумент «%1».").arg(Parser.positionalArguments().first());
    if (!error.isEmpty()) {
        const QString name = QCoreApplication::applicationName();
        QTextStream(stderr) << name << ": " << error << '\n' << tr("Справка: %1 --help").arg(name) << '\n';
        return UsageError;
    }
    QTextStream out(stdout);
    if (Parser.isSet(HelpOption))
        out << Help();
    else
        out << "Zeradeza " << ZERADEZA_VERSION << '\n';
    return 0;
}

QString TCommandLine::Help() const
{
    return Parser.helpText() + '\n'
           + tr("Параметры Qt, такие как -platform, -style, -geometry и -display, тоже действуют.") + "\n\n"
           + Keys() + '\n' + PictureFolders();
}

QString TCommandLine::Keys()
{
    const std::pair<const char*, QString> keys[] = {
        {"Enter", tr("бросить кубик")},
        {"Esc", tr("передать ход")},
        {"Ctrl+N", tr("новая игра")},
        {"Ctrl+Q", tr("выход")},
        {"Ctrl+H", tr("совет")},
        {"Ctrl+M", tr("Партнер — компьютер: за Партнера ходит компьютер")},
        {"Ctrl+R", tr("разбор партии")},
        {"Ctrl+T", tr("статистика")},
        {"Ctrl+P", tr("тренировка")},
        {"Ctrl+G", tr("стратегия")},
        {"Ctrl+,", tr("параметры")},
        {"F1", tr("правила игры")},
    };
    QString text = tr("Клавиши:") + '\n';
    for (const auto& [key, what] : keys)
        text += QStringLiteral("  %1 %2\n").arg(QString::fromLatin1(key), -8).arg(what);
    return text;
}

QString TCommandLine::PictureFolders()
{
    QString text = tr("Картинки кубика, Pictures/0.jpg … Pictures/6.jpg, берутся из папки Pictures\n"
                      "текущей папки, а если её там нет — из первой из этих папок, где она есть:")
                   + '\n';
    for (const QString& folder : InstalledDataFolders())
        text += QStringLiteral("  %1\n").arg(folder);
    return text;
}

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

std::optional<int> AnswerCommandLine(int& argc, char** argv)
{
    // The usual start, from the menu: nothing to answer, and no time spent
    // setting up the parser.
    if (argc < 2)
        return std::nullopt;
    const QStringList arguments = Arguments(argc, argv);
    if (TCommandLine().GameMayStart(arguments))
        return std::nullopt;
    // The answer's texts are made under an application object, where
    // translations apply, and the help names the executable's folder.
    QCoreApplication application(argc, argv);
    InstallTranslations(application, SystemLanguage());
    return TCommandLine().Answer(arguments);
}
