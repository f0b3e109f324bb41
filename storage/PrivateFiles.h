#pragma once

#include <QString>

#include <array>

// The files SQLite keeps beside a database; they belong to it.
inline constexpr std::array<const char*, 3> SqliteCompanions {"-wal", "-shm", "-journal"};

// The history tells every game played: only its owner may read it, whatever
// the umask. Each folder of `path` that is missing is made open to its owner
// alone (0700); the last, ours, is closed to others if it already was there
// and more open, the folders above it are left as they are. False if a
// folder could not be made.
bool MakePrivateFolder(const QString& path);

// A database file readable and writable by its owner alone (0600): made
// empty if missing (SQLite takes an empty file for a new database, and makes
// its journal files with the database's own permissions), or, if it or a
// journal file beside it is more open, closed to others. A place where
// nothing can be made or changed is left for SQLite to report.
void MakePrivateDatabase(const QString& path);
