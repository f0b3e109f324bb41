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

// "C", "POSIX", "C.UTF-8": the locale that asks for no language, unlike a
// code Qt cannot place, which it also turns into C.
bool IsCLocale(const QString& name)
{
    const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// What the desktop asks for, read as Qt reads it on Unix, but with every
// LANGUAGE entry that names no language left out: a LANGUAGE left empty by
// that counts as unset, so the messages locale decides.
QStringList DesktopLanguages()
{
    QStringList wanted;
    const QStringList listed = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : listed) {
        if (IsCLocale(entry) || QLocale(entry).language() != QLocale::C)
            wanted << entry;
    }
    if (!wanted.isEmpty())
        return wanted;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString locale = qEnvironmentVariable(variable); !locale.isEmpty())
            return {locale};
    }
    return {};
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
            if (IsCLocale(tag))
                return Source;
            continue; // names no language: skipped like a missing one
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
    return PreferredLanguage(DesktopLanguages(), GameLanguages());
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
    // Russian's own catalogue holds only the forms of its texts with a count.
    install(CataloguePrefix + language, Catalogues);
    // Qt's own texts are English in the source; Debian translates them into
    // most of our languages.
    if (language != Fallback)
        install(QLatin1String("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
