#pragma once

#include <QString>

#include <array>

// The files SQLite keeps beside a database; they belong to it.
inline constexpr std::array<const char*, 3> SqliteCompanions {"-wal", "-shm", "-journal"};

// The history tells every game played, and the settings what the person
// chose: only their owner may read them, whatever the umask. Each folder of
// `path` that is missing is made open to its owner alone (0700); the last,
// ours, loses what group and others may do with it if it already was there.
// Permissions are only ever taken away, never given: a folder its owner made
// read-only stays so. False if a folder could not be made.
bool MakePrivateFolder(const QString& path);

// A file readable and writable by its owner alone: made empty (0600) if
// missing, or, if it is open to others, closed to them. A place where nothing
// can be made or changed is left for the file's writer to report.
void MakePrivateFile(const QString& path);

// The same for a database and the journal files beside it (SQLite takes an
// empty file for a new database, and makes its journal files with the
// database's own permissions).
void MakePrivateDatabase(const QString& path);

// Not made read-only by its owner: what its owner may not write is not
// written, though root could. True for nothing there.
bool OwnerMayWrite(const QString& path);

// Takes from a file or folder of our own (not through a link: a link's
// target is not ours to change) whatever its group and others may do with it.
void CloseToOthers(const QString& path);

// Missing, or a regular file once links are followed. A link that leads
// nowhere is not missing: writing through it would make a file elsewhere.
// Anything else (a folder, a FIFO, a device) must never be opened: a FIFO
// would hold whoever opens it for ever.
bool MissingOrRegular(const QString& path);
