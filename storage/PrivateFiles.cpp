#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Everything the owner may do: what a folder of ours allows.
constexpr QFileDevice::Permissions Owner =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Only an entry of our own, not through a link: a link's target is not ours
// to change. The owner's own bits stay as they are.
void CloseToOthers(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink())
        return;
    if (info.permissions() & Others)
        QFile::setPermissions(path, info.permissions() & Owner);
}

bool MakeMissing(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !MakeMissing(parent))
        return false;
    // The permissions given pass through the umask: set them again after.
    if (!QDir().mkdir(folder, Owner) && !QFileInfo(folder).isDir())
        return false;
    QFile::setPermissions(folder, Owner);
    return true;
}

} // namespace

bool MakePrivateFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Folders that were there before are the person's, but the last is ours.
    if (QFileInfo(folder).isDir()) {
        CloseToOthers(folder);
        return true;
    }
    return MakeMissing(folder);
}

void MakePrivateFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo::exists(path) && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerFile)) {
        file.close();
        QFile::setPermissions(path, OwnerFile);
    }
    CloseToOthers(path);
}

void MakePrivateDatabase(const QString& path)
{
    MakePrivateFile(path);
    for (const char* companion : SqliteCompanions)
        CloseToOthers(path + QLatin1String(companion));
}
