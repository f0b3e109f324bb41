#pragma once

#include <QString>

// The executable's name up to its first dot, its first letter as it is and
// the rest in lower case: "ZERADEZA" gives "Zeradeza", "zeradeza" stays.
QString TitleFromExecutable(const QString& fileName);

// The application's title, which captions every message box: the running
// executable's, as above.
QString ApplicationTitle();
