#include "SchemaShape.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

// Names SQLite keeps for itself (sqlite_sequence, sqlite_stat1, the indexes
// behind UNIQUE) belong to no schema of ours and are never copied.
const char* const OwnEntries = "SELECT type, name, sql FROM sqlite_master "
                               "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'index', rowid";
namespace EntryColumn {
enum : int { Type, Name, Sql };
}

struct TEntry
{
    QString Type;
    QString Name;
    QVariant Sql;
};

QSqlError ReadEntries(QSqlDatabase& db, std::vector<TEntry>& entries)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(OwnEntries)))
        return q.lastError();
    while (q.next())
        entries.push_back({q.value(EntryColumn::Type).toString(), q.value(EntryColumn::Name).toString(),
                           q.value(EntryColumn::Sql)});
    return q.lastError();
}

// Each row of a table-valued pragma as one line, its fields joined.
QSqlError PragmaLines(QSqlDatabase& db, const QString& sql, const QString& argument, const QString& prefix,
                      QStringList& lines)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return q.lastError();
    q.addBindValue(argument);
    if (!q.exec())
        return q.lastError();
    const int fields = q.record().count();
    while (q.next()) {
        QStringList line;
        for (int i = 0; i < fields; ++i)
            line << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        lines << prefix + line.join(QLatin1Char('|'));
    }
    return q.lastError();
}

} // namespace

QSqlError SchemaMismatch(const QString& what)
{
    return QSqlError(QStringLiteral("not the schema of the history"), what, QSqlError::StatementError,
                     QString::number(SchemaMismatchCode));
}

QSqlError ReadSchemaShape(QSqlDatabase& db, QStringList& shape)
{
    shape.clear();
    std::vector<TEntry> entries;
    if (const QSqlError e = ReadEntries(db, entries); e.isValid())
        return e;
    for (const TEntry& entry : entries) {
        if (entry.Type == QLatin1String("index"))
            continue; // with its table, below
        const QString prefix = entry.Type + QLatin1Char(' ') + entry.Name;
        shape << prefix;
        if (entry.Type != QLatin1String("table"))
            continue;
        // Types as SQLite reads them, whatever their case.
        QStringList columns;
        if (const QSqlError e = PragmaLines(db, QStringLiteral("SELECT cid, name, upper(type), \"notnull\", dflt_value, pk "
                                                               "FROM pragma_table_info(?) ORDER BY cid"),
                                            entry.Name, prefix + QStringLiteral(" column "), columns);
            e.isValid())
            return e;
        shape << columns;
        QStringList indexes;
        if (const QSqlError e = PragmaLines(db, QStringLiteral("SELECT name, \"unique\", origin, partial "
                                                               "FROM pragma_index_list(?) ORDER BY name"),
                                            entry.Name, QString(), indexes);
            e.isValid())
            return e;
        for (const QString& index : indexes) {
            const QString name = index.section(QLatin1Char('|'), 0, 0);
            shape << prefix + QStringLiteral(" index ") + index;
            if (const QSqlError e = PragmaLines(db, QStringLiteral("SELECT seqno, name, \"desc\", coll, key "
                                                                   "FROM pragma_index_xinfo(?) ORDER BY seqno"),
                                                name, prefix + QStringLiteral(" index ") + name + QLatin1Char(' '),
                                                shape);
                e.isValid())
                return e;
        }
    }
    shape.sort();
    return {};
}

QString ShapeDifference(const QStringList& found, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::max(found.size(), expected.size()); ++i) {
        const QString a = i < found.size() ? found[i] : QStringLiteral("(nothing)");
        const QString b = i < expected.size() ? expected[i] : QStringLiteral("(nothing)");
        if (a != b)
            return QStringLiteral("found %1, expected %2").arg(a, b);
    }
    return {};
}

TScratchDatabase::TScratchDatabase(const QString& name) : Name(name)
{
    Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
    Database.setDatabaseName(QStringLiteral(":memory:"));
    Database.open();
}

TScratchDatabase::~TScratchDatabase()
{
    Database.close();
    Database = QSqlDatabase();
    QSqlDatabase::removeDatabase(Name);
}

QSqlError TScratchDatabase::CopySchema(QSqlDatabase& source)
{
    if (!Database.isOpen())
        return Database.lastError();
    std::vector<TEntry> entries;
    if (const QSqlError e = ReadEntries(source, entries); e.isValid())
        return e;
    // The text is the file's: only a plain CREATE TABLE or CREATE INDEX may
    // run, and only here (Qt runs no second statement after the first).
    const QRegularExpression creation(QStringLiteral("^\\s*CREATE\\s+(TABLE|(UNIQUE\\s+)?INDEX)\\s"),
                                      QRegularExpression::CaseInsensitiveOption);
    for (const TEntry& entry : entries) {
        const QString sql = entry.Sql.toString();
        const bool plain = (entry.Type == QLatin1String("table") || entry.Type == QLatin1String("index"))
            && creation.match(sql).hasMatch();
        if (!plain)
            return SchemaMismatch(QStringLiteral("%1 %2: %3").arg(entry.Type, entry.Name, sql));
        QSqlQuery run(Database);
        if (!run.exec(sql))
            return SchemaMismatch(run.lastError().text());
    }
    return {};
}
