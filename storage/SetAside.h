#pragma once

#include <QDateTime>
#include <QString>

struct TSetAside
{
    // Where the file went; empty if it stayed where it was.
    QString Path;
    // Why it could not be moved.
    QString Error;
};

// A name beside `path` that no file has, nor any of SQLite's files would:
// path.<word>-20261214-153000, a number added if one was taken that second.
QString FreeNameBeside(const QString& path, const QString& word, const QDateTime& when);

// Renames a damaged file, byte for byte, to a name beside it that says so and
// when (history.sqlite.damaged-20261214-153000), with the journal files SQLite
// keeps next to it, so that nothing of it is lost and a new file can begin.
// Either all move or none does; nothing is ever overwritten.
TSetAside SetAside(const QString& path, const QDateTime& when);
