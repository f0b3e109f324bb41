#include "SetAside.h"

#include "PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

QString FreeNameBeside(const QString& path, const QString& word, const QDateTime& when)
{
    const QString base = path + QLatin1Char('.') + word + QLatin1Char('-')
        + when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        bool taken = QFileInfo::exists(name);
        for (const char* companion : SqliteCompanions)
            taken = taken || QFileInfo::exists(name + QLatin1String(companion));
        if (!taken)
            return name;
    }
}

TSetAside SetAside(const QString& path, const QDateTime& when)
{
    const QString aside = FreeNameBeside(path, QStringLiteral("damaged"), when);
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
