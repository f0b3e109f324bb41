#pragma once

#include <QStringList>

class QCoreApplication;

enum class TLanguage { Russian, English };

// The game is written in Russian, and that is what everybody sees unless the
// preferred languages, in their order, ask for English first.
TLanguage PreferredLanguage(const QStringList& uiLanguages);

// The language this user's desktop asks for.
TLanguage SystemLanguage();

// Gives the application the game's texts and Qt's own in that language. The
// translators belong to the application. Call before the first window exists.
void InstallTranslations(QCoreApplication& app, TLanguage language);
