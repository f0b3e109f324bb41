#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

TLanguage PreferredLanguage(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("ru"))
            return TLanguage::Russian;
        if (language == QLatin1String("en"))
            return TLanguage::English;
    }
    return TLanguage::Russian;
}

TLanguage SystemLanguage()
{
    return PreferredLanguage(QLocale::system().uiLanguages());
}

void InstallTranslations(QCoreApplication& app, TLanguage language)
{
    Q_INIT_RESOURCE(zeradeza_translations);
    const auto install = [&app](const QString& file, const QString& folder) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator; // a missing catalogue leaves the source texts
    };
    // Numbers are written the language's way too: a decimal comma in Russian.
    QLocale::setDefault(QLocale(language == TLanguage::English ? QLocale::English : QLocale::Russian));
    // Qt's own texts are English in the source; the game's are Russian.
    if (language == TLanguage::English)
        install(QStringLiteral("zeradeza_en"), QStringLiteral(":/i18n"));
    else
        install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
