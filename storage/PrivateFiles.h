#pragma once

#include <QString>

#include <array>

// The files SQLite keeps beside a database; they belong to it.
inline constexpr std::array<const char*, 3> SqliteCompanions {"-wal", "-shm", "-journal"};

// The history tells every game played, and the settings what the person
// chose: only their owner may read them, whatever the umask. Permissions are
// only ever taken from the group and others, never given: what the owner
// made read-only stays so.

// Each folder of `path` that is missing is made open to its owner alone
// (0700); the last, ours, is closed to others if it already was there and
// more open, the folders above it are left as they are. False if a folder
// could not be made.
bool MakePrivateFolder(const QString& path);

// A file readable and writable by its owner alone (0600): made empty if
// missing, or closed to others if it is more open. A place where nothing can
// be made or changed is left for the writer to report.
void MakePrivateFile(const QString& path);

// The same for a database and the journal files beside it (SQLite takes an
// empty file for a new database, and makes its journal files with the
// database's own permissions).
void MakePrivateDatabase(const QString& path);
