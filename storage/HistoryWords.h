#pragma once

#include <QCoreApplication>
#include <QSqlError>
#include <QString>

// What the history tells a person when its file cannot be used as it should,
// in one place so every message about the file reads the same.
class THistoryWords
{
    Q_DECLARE_TR_FUNCTIONS(THistory)

public:
    // SQLite's primary result code of a failed statement.
    static int Code(const QSqlError& error);
    // The file is not a database of any kind, or one SQLite found broken.
    static bool Damage(const QSqlError& error);
    // Nothing about it lasts: the file may well open next time (a full disk,
    // a file another program holds, a failed read).
    static bool Passing(const QSqlError& error);

    // The disk that holds, or would hold, the file has no room for a game.
    static bool NoRoom(const QString& path);
    static QString Shown(const QString& path);
    // What SQLite reported, for the file at `path`. A failure of any kind on
    // a disk with no room left is told as that: SQLite may report it as a
    // failed write of its shared memory or journal instead.
    static QString Explain(const QSqlError& error, const QString& path);
    static QString Unwritable(const QString& path);
    static QString ReadOnly(const QString& path);
    static QString DiskFull(const QString& path);
    static QString Newer(const QString& path);
    static QString NotAFile(const QString& path);
};
