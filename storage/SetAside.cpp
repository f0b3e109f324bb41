#include "SetAside.h"

#include "PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

// A free name for the file and its companions, a number added if two files
// were damaged in the same second.
QString FreeName(const QString& path, const QDateTime& when)
{
    const QString base = path + QStringLiteral(".damaged-") + when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        bool taken = QFileInfo::exists(name);
        for (const char* companion : SqliteCompanions)
            taken = taken || QFileInfo::exists(name + QLatin1String(companion));
        if (!taken)
            return name;
    }
}

} // namespace

TSetAside SetAside(const QString& path, const QDateTime& when)
{
    const QString aside = FreeName(path, when);
    // The companions go first: a journal left behind would be replayed into
    // the new file. The main file last, so that a failure undoes everything.
    std::vector<QString> moved;
    std::vector<QString> names;
    for (const char* companion : SqliteCompanions)
        names.push_back(QLatin1String(companion));
    names.push_back(QString());
    for (const QString& suffix : names) {
        QFile file(path + suffix);
        if (!file.exists())
            continue;
        if (!file.rename(aside + suffix)) {
            const QString error = file.errorString();
            for (const QString& back : moved)
                QFile::rename(aside + back, path + back);
            return {QString(), error};
        }
        moved.push_back(suffix);
    }
    return {aside, QString()};
}
