#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr QLatin1String Source("ru");
constexpr QLatin1String Fallback("en");
constexpr QLatin1String Catalogues(":/i18n");
constexpr QLatin1String CataloguePrefix("zeradeza_");

// 2 for the language as that country speaks it, 1 for another country's form
// in the same script, 0 for anything else.
int Closeness(const QLocale& wanted, const QString& language)
{
    const QLocale offered(language);
    if (offered.language() != wanted.language() || offered.script() != wanted.script())
        return 0;
    return offered.territory() == wanted.territory() ? 2 : 1;
}

} // namespace

static void InitCatalogues()
{
    Q_INIT_RESOURCE(zeradeza_translations);
}

QStringList GameLanguages()
{
    return QStringList{Source} + QStringLiteral(ZERADEZA_CATALOGUES).split(QLatin1Char('|'));
}

QString PreferredLanguage(const QStringList& uiLanguages, const QStringList& languages)
{
    if (uiLanguages.isEmpty())
        return Source;
    for (const QString& tag : uiLanguages) {
        const QLocale wanted(tag);
        if (wanted.language() == QLocale::C) {
            if (tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
                return Source;
            continue; // no language we know
        }
        QString best;
        int bestCloseness = 0;
        for (const QString& language : languages) {
            if (const int closeness = Closeness(wanted, language); closeness > bestCloseness) {
                best = language;
                bestCloseness = closeness;
            }
        }
        if (!best.isEmpty())
            return best;
    }
    return Fallback;
}

QString SystemLanguage()
{
    return PreferredLanguage(QLocale::system().uiLanguages(), GameLanguages());
}

void InstallTranslations(QCoreApplication& app, const QString& language)
{
    InitCatalogues();
    const auto install = [&app](const QString& file, const QString& folder) {
        auto* translator = new QTranslator(&app);
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator; // a missing catalogue leaves the source texts
    };
    QLocale::setDefault(QLocale(language));
    if (language != Source)
        install(CataloguePrefix + language, Catalogues);
    // Qt's own texts are English in the source; Debian translates them into
    // most of our languages.
    if (language != Fallback)
        install(QLatin1String("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
