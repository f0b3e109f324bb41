#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// What a database's schema is made of, in lines that compare equal exactly
// when two schemas are the same: every table with its columns (name, type,
// NOT NULL, default, primary key) and its indexes with their columns, and any
// view or trigger by name. SQLite's own tables are left out.
QSqlError ReadSchemaShape(QSqlDatabase& db, QStringList& shape);

// The first line where two shapes differ, for a message; empty if none.
QString ShapeDifference(const QStringList& found, const QStringList& expected);

// An empty database in memory, of this thread, gone with the object.
class TScratchDatabase
{
public:
    explicit TScratchDatabase(const QString& name);
    ~TScratchDatabase();
    TScratchDatabase(const TScratchDatabase&) = delete;
    TScratchDatabase& operator=(const TScratchDatabase&) = delete;

    QSqlDatabase& Db() { return Database; }
    // The tables and indexes of `source`, made again here without their rows:
    // no statement of the source runs here but its CREATE TABLE and CREATE
    // INDEX. Anything else in the source (a view, a trigger, a virtual table)
    // is refused with an error of SQLite's kind 1, as is a statement that
    // does not run here.
    QSqlError CopySchema(QSqlDatabase& source);

private:
    QString Name;
    QSqlDatabase Database;
};

// SQLite's primary result code for an SQL error: here, a schema not ours.
inline constexpr int SchemaMismatchCode = 1;
QSqlError SchemaMismatch(const QString& what);
