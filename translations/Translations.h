#pragma once

#include <QStringList>

class QCoreApplication;

// A language is named by the code of its catalogue, zeradeza_<code>.ts:
// "en", "de", "pt_BR". The game is written in Russian, "ru", whose catalogue
// holds only the forms its texts with a count take.

// The languages the game speaks: Russian and every catalogue built in.
QStringList GameLanguages();

// The first of the preferred languages (in the order given, as
// QLocale::uiLanguages() lists them) that is one of languages, or another
// country's form of it in the same script: pt-PT gets pt_BR, zh-SG zh_CN, but
// zh-TW, written in traditional characters, does not. A code that names no
// language at all ("xx") is skipped. When none is, English; the C or POSIX
// locale, or no preference at all, gets Russian, as the game is written.
QString PreferredLanguage(const QStringList& uiLanguages, const QStringList& languages);

// The language this user's desktop asks for: LANGUAGE's list, or when that
// names no language at all, LC_ALL, LC_MESSAGES or LANG.
QString SystemLanguage();

// Gives the application the game's texts and Qt's own in that language, and
// makes it the default locale, so numbers are written as the language writes
// them. Only that language's catalogues are loaded; the translators belong to
// the application. Call before the first window exists.
void InstallTranslations(QCoreApplication& app, const QString& language);
