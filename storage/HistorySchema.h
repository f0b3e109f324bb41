#pragma once

#include "GameRecord.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <string_view>

// The layout of the history file, and the way up to it from every earlier one.
// Version 1 kept no strength of the computer, no goal, no way a game ended but
// its winner, and no review; version 2 keeps them all, with each finished
// game's run of the Player's wins. Version 3 adds the practice: the positions
// a person got wrong, in the order they come up, and the tally of answers.
// Version 4 gives each practised position its goal, and drops the runs of
// wins: the history counts them itself as it reads the games, so that no
// stored figure can make a count of its own overflow.
namespace HistorySchema {

constexpr int Version = 4;

// The columns of a game, in the order the history reads them. Of the moves
// no more is fetched than one character past the longest record kept, which
// tells a longer one without bringing it into memory.
inline constexpr const char* GameColumns =
    "id, ended, mode, number, starter, goal, outcome, winner, player_banked, partner_banked, "
    "player_lost, partner_lost, player_luck, partner_luck, substr(moves, 1, 10001)";
static_assert(TGameRecord::MaxTextLength == 10000, "GameColumns reads one character more than a record holds");
// Where each of GameColumns stands in a row read with them.
namespace GameColumn {
enum : int {
    Id, Ended, Mode, Number, Starter, Goal, Outcome, Winner, PlayerBanked, PartnerBanked,
    PlayerLost, PartnerLost, PlayerLuck, PartnerLuck, Moves
};
}
inline constexpr const char* PracticeColumns = "place, own, other, turn, goal, cost, ended, right_in_row, answered";
namespace PracticeColumn {
enum : int { Place, Own, Other, Turn, Goal, Cost, Ended, RightInRow, Answered };
}
inline constexpr const char* TallyColumns = "answers, right_answers, last_game";
namespace TallyColumn {
enum : int { Answers, RightAnswers, LastGame };
}

// How many columns a list of them names; a comma inside parentheses parts
// no columns.
constexpr int ColumnCount(std::string_view columns)
{
    int count = 1;
    int depth = 0;
    for (const char c : columns) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        count += c == ',' && depth == 0 ? 1 : 0;
    }
    return count;
}
static_assert(ColumnCount(GameColumns) == GameColumn::Moves + 1, "a name for each of GameColumns");
static_assert(ColumnCount(PracticeColumns) == PracticeColumn::Answered + 1, "a name for each of PracticeColumns");
static_assert(ColumnCount(TallyColumns) == TallyColumn::LastGame + 1, "a name for each of TallyColumns");

// Each runs inside the caller's transaction and gives the first error, if any.
QSqlError Create(QSqlDatabase& db);
// A version 1 file's games that the tables of today refuse (a side that is
// neither, a field left empty) are left out of the upgrade.
QSqlError Upgrade(QSqlDatabase& db, int from);
// How many of a file's games an upgrade from `from` would leave out.
QSqlError LeftOutByUpgrade(QSqlDatabase& db, int from, qint64& count);
// Whether a file that says it is at this version has that version's schema:
// its tables and indexes, made again in memory and brought up to date there,
// must be exactly those that Create makes (tables, columns, types, indexes).
// An error of SQLite's kind 1 means they are not, and the file is not ours.
// Nothing of the file is written.
QSqlError Recognise(QSqlDatabase& db, int version);

// Runs one statement without values.
QSqlError Run(QSqlDatabase& db, const QString& sql);

} // namespace HistorySchema
