#include "HistorySchema.h"

#include "Game.h"
#include "OutcomeCode.h"
#include "PlayMode.h"
#include "SchemaShape.h"

#include <QSqlQuery>
#include <QStringList>

#include <initializer_list>
#include <string_view>

namespace HistorySchema {

namespace {

// Words the file keeps, quoted for SQL and parted by commas.
template <std::size_t Count>
QString Words(const std::array<std::string_view, Count>& codes)
{
    QStringList words;
    for (const std::string_view code : codes)
        words << QLatin1Char('\'') + QString::fromUtf8(code) + QLatin1Char('\'');
    return words.join(QStringLiteral(", "));
}

QString Quoted(TOutcome outcome)
{
    return QLatin1Char('\'') + QString::fromUtf8(OutcomeCode(outcome)) + QLatin1Char('\'');
}

// Sides are 0 for the Player and 1 for the Partner; modes and outcomes are
// words so that the file reads plainly and new ones can come without renumbering.
const QString CreateGame = QStringLiteral(R"(CREATE TABLE game (
    id INTEGER PRIMARY KEY,
    ended TEXT NOT NULL,
    mode TEXT NOT NULL CHECK (mode IN (%1)),
    number INTEGER NOT NULL,
    starter INTEGER NOT NULL CHECK (starter IN (0, 1)),
    goal INTEGER NOT NULL,
    outcome TEXT NOT NULL CHECK (outcome IN (%2)),
    winner INTEGER CHECK (winner IN (0, 1)),
    player_banked INTEGER NOT NULL,
    partner_banked INTEGER NOT NULL,
    player_lost REAL,
    partner_lost REAL,
    player_luck REAL,
    partner_luck REAL,
    moves TEXT NOT NULL))").arg(Words(PlayModeCodes), Words(OutcomeCodes));

// The practice's queue, in the order of place; ended is empty for a position
// drawn from the table.
const QString CreatePractice = QStringLiteral(R"(CREATE TABLE practice (
    place INTEGER PRIMARY KEY,
    own INTEGER NOT NULL,
    other INTEGER NOT NULL,
    turn INTEGER NOT NULL,
    goal INTEGER NOT NULL,
    cost REAL NOT NULL,
    ended TEXT,
    right_in_row INTEGER NOT NULL,
    answered INTEGER NOT NULL CHECK (answered IN (0, 1))))");

// One row at most: the answers given, and the last game taken in.
const QString CreatePracticeTally = QStringLiteral(R"(CREATE TABLE practice_tally (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    answers INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    last_game INTEGER NOT NULL))");

// The games of a version 1 file that today's table takes.
const QString Version1Fits = QStringLiteral(
    "ended IS NOT NULL AND computer IS NOT NULL AND number IS NOT NULL AND starter IN (0, 1) "
    "AND (winner IS NULL OR winner IN (0, 1)) AND player_banked IS NOT NULL AND partner_banked IS NOT NULL "
    "AND moves IS NOT NULL");

QSqlError SetVersion(QSqlDatabase& db, int version)
{
    // PRAGMA takes no bound values; the number is ours, not from outside.
    return Run(db, QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// Runs the statements in turn, up to the first that fails.
QSqlError RunEach(QSqlDatabase& db, std::initializer_list<QString> statements)
{
    for (const QString& sql : statements) {
        if (const QSqlError e = Run(db, sql); e.isValid())
            return e;
    }
    return {};
}

QSqlError FromVersion1(QSqlDatabase& db)
{
    if (const QSqlError e = Run(db, CreateGame); e.isValid())
        return e;
    // Version 1 knew one computer, the perfect one, and the goal of 120; a
    // game given up ends with the give-up's letter, an abandoned one has no winner.
    QSqlQuery copy(db);
    if (!copy.prepare(QStringLiteral(
            "INSERT INTO game (id, ended, mode, number, starter, goal, outcome, winner, player_banked, "
            "partner_banked, moves) "
            "SELECT id, ended, CASE computer WHEN 0 THEN ? ELSE ? END, number, starter, ?, "
            "CASE WHEN winner IS NULL THEN %2 WHEN substr(moves, -1) IN ('g', 'G') THEN %3 "
            "ELSE %4 END, winner, player_banked, partner_banked, moves FROM games WHERE %1 ORDER BY id")
            .arg(Version1Fits, Quoted(TOutcome::Abandoned), Quoted(TOutcome::GivenUp), Quoted(TOutcome::Won))))
        return copy.lastError();
    copy.addBindValue(QString::fromUtf8(PlayModeCode(TPlayMode::TwoPeople)));
    copy.addBindValue(QString::fromUtf8(PlayModeCode(TPlayMode::ComputerMaster)));
    copy.addBindValue(FinishScores);
    if (!copy.exec())
        return copy.lastError();
    return Run(db, QStringLiteral("DROP TABLE games"));
}

// Versions 2 and 3 kept each game's run of wins, and an index for it.
QSqlError DropStreaks(QSqlDatabase& db)
{
    return RunEach(db, {QStringLiteral("DROP INDEX IF EXISTS game_by_mode"),
                        QStringLiteral("ALTER TABLE game DROP COLUMN player_streak")});
}

// Every position practised so far was one of a game to 120.
QSqlError GiveThePracticeItsGoal(QSqlDatabase& db)
{
    return RunEach(db, {QStringLiteral("ALTER TABLE practice RENAME TO practice_before"), CreatePractice,
                        QStringLiteral("INSERT INTO practice SELECT place, own, other, turn, %1, cost, ended, "
                                       "right_in_row, answered FROM practice_before")
                            .arg(FinishScores),
                        QStringLiteral("DROP TABLE practice_before")});
}

} // namespace

QSqlError Run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return query.lastError();
    return {};
}

QSqlError Create(QSqlDatabase& db)
{
    if (const QSqlError e = RunEach(db, {CreateGame, CreatePractice, CreatePracticeTally}); e.isValid())
        return e;
    return SetVersion(db, Version);
}

QSqlError Upgrade(QSqlDatabase& db, int from)
{
    const QSqlError e = from == 1 ? FromVersion1(db) : DropStreaks(db);
    if (e.isValid())
        return e;
    if (const QSqlError e = from <= 2 ? RunEach(db, {CreatePractice, CreatePracticeTally}) : GiveThePracticeItsGoal(db);
        e.isValid())
        return e;
    return SetVersion(db, Version);
}

QSqlError LeftOutByUpgrade(QSqlDatabase& db, int from, qint64& count)
{
    count = 0;
    if (from != 1)
        return {};
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM games WHERE NOT (%1) IS 1").arg(Version1Fits)) || !q.next())
        return q.lastError();
    count = q.value(0).toLongLong();
    return {};
}

QSqlError Recognise(QSqlDatabase& db, int version)
{
    QStringList expected;
    {
        TScratchDatabase ours(db.connectionName() + QStringLiteral("-ours"));
        if (const QSqlError e = Create(ours.Db()); e.isValid())
            return e;
        if (const QSqlError e = ReadSchemaShape(ours.Db(), expected); e.isValid())
            return e;
    }
    QStringList found;
    {
        TScratchDatabase copy(db.connectionName() + QStringLiteral("-copy"));
        if (const QSqlError e = copy.CopySchema(db); e.isValid())
            return e;
        // An older file is judged by what its upgrade would make of it.
        if (version < Version) {
            if (const QSqlError e = Upgrade(copy.Db(), version); e.isValid())
                return SchemaMismatch(e.text());
        }
        if (const QSqlError e = ReadSchemaShape(copy.Db(), found); e.isValid())
            return e;
    }
    if (const QString difference = ShapeDifference(found, expected); !difference.isEmpty())
        return SchemaMismatch(difference);
    return {};
}

} // namespace HistorySchema
