#include "HistorySchema.h"

#include "Game.h"
#include "PlayMode.h"
#include "SchemaShape.h"

#include <QSqlQuery>
#include <QStringList>

#include <initializer_list>
#include <string_view>

namespace HistorySchema {

namespace {

// The modes' words, quoted for SQL and parted by commas.
QString ModeWords()
{
    QStringList words;
    for (const std::string_view code : PlayModeCodes)
        words << QLatin1Char('\'') + QString::fromUtf8(code) + QLatin1Char('\'');
    return words.join(QStringLiteral(", "));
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
    outcome TEXT NOT NULL CHECK (outcome IN ('won', 'given-up', 'abandoned')),
    winner INTEGER CHECK (winner IN (0, 1)),
    player_banked INTEGER NOT NULL,
    partner_banked INTEGER NOT NULL,
    player_lost REAL,
    partner_lost REAL,
    player_luck REAL,
    partner_luck REAL,
    moves TEXT NOT NULL,
    player_streak INTEGER))").arg(ModeWords());

// The summaries read only this index; the next game's streak reads its end.
const QString CreateByMode = QStringLiteral(
    "CREATE INDEX game_by_mode ON game (mode, id, winner, outcome, player_lost, player_streak)");

// The practice's queue, in the order of place; ended is empty for a position
// drawn from the table.
const QString CreatePractice = QStringLiteral(R"(CREATE TABLE practice (
    place INTEGER PRIMARY KEY,
    own INTEGER NOT NULL,
    other INTEGER NOT NULL,
    turn INTEGER NOT NULL,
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

// Each finished game's streak, counted once for the games of an older file:
// the finished games of its mode since the Partner last won.
const QString CountStreaks = QStringLiteral(R"(UPDATE game SET player_streak = CASE winner WHEN 1 THEN 0 ELSE (
    SELECT COUNT(*) FROM game AS g WHERE g.mode = game.mode AND g.winner IS NOT NULL AND g.id <= game.id
        AND g.id > IFNULL((SELECT MAX(l.id) FROM game AS l
                           WHERE l.mode = game.mode AND l.winner = 1 AND l.id < game.id), 0)) END
    WHERE winner IS NOT NULL)");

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
    if (const QSqlError e = RunEach(db, {CreateGame, CreateByMode}); e.isValid())
        return e;
    // Version 1 knew one computer, the perfect one, and the goal of 120; a
    // game given up ends with the give-up's letter, an abandoned one has no winner.
    QSqlQuery copy(db);
    if (!copy.prepare(QStringLiteral(
            "INSERT INTO game (id, ended, mode, number, starter, goal, outcome, winner, player_banked, "
            "partner_banked, moves) "
            "SELECT id, ended, CASE computer WHEN 0 THEN ? ELSE ? END, number, starter, ?, "
            "CASE WHEN winner IS NULL THEN 'abandoned' WHEN substr(moves, -1) IN ('g', 'G') THEN 'given-up' "
            "ELSE 'won' END, winner, player_banked, partner_banked, moves FROM games ORDER BY id")))
        return copy.lastError();
    copy.addBindValue(QString::fromUtf8(PlayModeCode(TPlayMode::TwoPeople)));
    copy.addBindValue(QString::fromUtf8(PlayModeCode(TPlayMode::ComputerMaster)));
    copy.addBindValue(FinishScores);
    if (!copy.exec())
        return copy.lastError();
    if (const QSqlError e = Run(db, CountStreaks); e.isValid())
        return e;
    return Run(db, QStringLiteral("DROP TABLE games"));
}

QSqlError FromVersion2(QSqlDatabase& db)
{
    return RunEach(db, {CreatePractice, CreatePracticeTally});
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
    if (const QSqlError e = RunEach(db, {CreateGame, CreateByMode, CreatePractice, CreatePracticeTally}); e.isValid())
        return e;
    return SetVersion(db, Version);
}

QSqlError Upgrade(QSqlDatabase& db, int from)
{
    if (from == 1) {
        if (const QSqlError e = FromVersion1(db); e.isValid())
            return e;
    }
    if (from <= 2) {
        if (const QSqlError e = FromVersion2(db); e.isValid())
            return e;
    }
    return SetVersion(db, Version);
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
