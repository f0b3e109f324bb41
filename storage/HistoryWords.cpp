/*
 * Sorts SQLite failures into kinds and words them in Russian for the person playing. Code reduces
 * an error to its primary number, on which Damage, Passing and Explain branch; Explain may also
 * ask NoRoom about the disk before choosing a sentence. Nothing is kept between calls, so their
 * order is free.
 */
#include "HistoryWords.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// SQLite's primary result codes that the history tells apart.
constexpr int SqlitePerm = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

// Less than this left on the disk is no room for a game and its journal.
constexpr qint64 NoRoomLeft = 256 * 1024;

} // namespace

bool THistoryWords::NoRoom(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    // The folder may not exist yet, so this climbs to the nearest one that does: with only /a
    // present, /a/b/c goes to /a/b, then /a. A root is its own parent, which ends the loop.
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).absolutePath())
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo storage(folder);
    // A negative figure means the space is unknown, and that does not count as full.
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < NoRoomLeft;
}

int THistoryWords::Code(const QSqlError& error)
{
    // Extended codes keep the primary one in their low byte: 522 is 2 * 256 + 10 and gives 10.
    // Text that is no number gives 0, which matches no constant above.
    return error.nativeErrorCode().toInt() & 0xff;
}

bool THistoryWords::Damage(const QSqlError& error)
{
    const int code = Code(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

bool THistoryWords::Passing(const QSqlError& error)
{
    switch (Code(error)) {
    case SqliteBusy:
    case SqliteLocked:
    case SqliteIoError:
    case SqliteFull:
    case SqliteCantOpen:
        return true;
    default:
        return false;
    }
}

QString THistoryWords::Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString THistoryWords::Unwritable(const QString& path)
{
    return tr("Файл истории игр «%1» нельзя изменить.").arg(Shown(path));
}

QString THistoryWords::ReadOnly(const QString& path)
{
    return tr("Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.").arg(Shown(path));
}

QString THistoryWords::DiskFull(const QString& path)
{
    return tr("На диске не хватает места для истории игр «%1».").arg(Shown(path));
}

QString THistoryWords::Newer(const QString& path)
{
    return tr("Файл истории игр «%1» записан более новой версией игры: партии этого запуска в нём не "
              "сохраняются.")
        .arg(Shown(path));
}

QString THistoryWords::NotAFile(const QString& path)
{
    return tr("На месте файла истории игр «%1» находится не файл.").arg(Shown(path));
}

QString THistoryWords::Explain(const QSqlError& error, const QString& path)
{
    const int code = Code(error);
    // Only codes 10 and 14 cost a look at the disk; a busy file is told as busy even when space is
    // short.
    if (code == SqliteFull || ((code == SqliteIoError || code == SqliteCantOpen) && NoRoom(path)))
        return DiskFull(path);
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return tr("Файл истории игр «%1» занят другой программой.").arg(Shown(path));
    case SqlitePerm:
    case SqliteReadOnly:
        return Unwritable(path);
    case SqliteCantOpen:
        return tr("Файл истории игр «%1» не открывается.").arg(Shown(path));
    case SqliteIoError:
        return tr("Файл истории игр «%1» не удалось прочесть или записать.").arg(Shown(path));
    default:
        // Both values go into one arg call, so a %2 within the path is not replaced by the error's
        // text.
        return tr("Ошибка в файле истории игр «%1»: %2").arg(Shown(path), error.text());
    }
}
