#include "PicturesFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

// Quiet unless asked for: QT_LOGGING_RULES="zeradeza.pictures.info=true"
// tells which folder a run took its pictures from.
Q_LOGGING_CATEGORY(PicturesLog, "zeradeza.pictures", QtWarningMsg)

const QString PicturesName = QStringLiteral("Pictures");

// A Pictures folder counts when it holds the blank die, without which the game
// cannot start: a home folder's Pictures holds photographs, not our faces.
bool HasPictures(const QString& folder)
{
    return QFileInfo::exists(QDir(folder).filePath(PicturesName + QStringLiteral("/0.jpg")));
}

} // namespace

QStringList InstalledDataFolders()
{
    QStringList folders {QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                         + QStringLiteral(ZERADEZA_DATA_FROM_EXECUTABLE))};
    const QString name = QStringLiteral(ZERADEZA_DATA_NAME);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(data + QLatin1Char('/') + name);
    folders.removeDuplicates();
    return folders;
}

QString ChoosePicturesFolder()
{
    QString chosen = PicturesName;
    if (!HasPictures(QDir::currentPath())) {
        for (const QString& folder : InstalledDataFolders()) {
            if (HasPictures(folder)) {
                chosen = QDir(folder).filePath(PicturesName);
                break;
            }
        }
    }
    qCInfo(PicturesLog).noquote() << chosen;
    return chosen;
}
