#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t GroupAndOthers = S_IRWXG | S_IRWXO;

bool MakeMissing(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !MakeMissing(parent))
        return false;
    // A folder we make is ours to make private, whatever the umask.
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && !QFileInfo(folder).isDir())
        return false;
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
    return true;
}

} // namespace

void CloseToOthers(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    if (info.st_mode & GroupAndOthers)
        ::chmod(native.constData(), info.st_mode & 07777 & ~GroupAndOthers);
}

bool MissingOrRegular(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat target {};
    if (::stat(native.constData(), &target) == 0)
        return S_ISREG(target.st_mode);
    if (errno != ENOENT)
        return false;
    struct stat link {};
    return ::lstat(native.constData(), &link) != 0 && errno == ENOENT;
}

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
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL: never through a link, never over a file that came in between.
    const int made = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        ::fchmod(made, S_IRUSR | S_IWUSR);
        ::close(made);
    }
    CloseToOthers(path);
}

bool OwnerMayWrite(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & S_IWUSR);
}

void MakePrivateDatabase(const QString& path)
{
    MakePrivateFile(path);
    for (const char* companion : SqliteCompanions)
        CloseToOthers(path + QLatin1String(companion));
}
