#pragma once

#include "GameRecord.h"
#include "GameTally.h"
#include "HistoryFile.h"
#include "PlayMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// One game as the history keeps it.
struct TStoredGame
{
    // Given by the history when the game is added; ignored by Add.
    qint64 Id = 0;
    QDateTime Ended;
    TPlayMode Mode = TPlayMode::TwoPeople;
    TGameRecord Record;
    // Each side's winning chance given away and luck by the exact review;
    // empty when the game was not reviewed.
    std::optional<double> PlayerLost;
    std::optional<double> PartnerLost;
    std::optional<double> PlayerLuck;
    std::optional<double> PartnerLuck;
};

// A stretch of the games, oldest first.
struct TGameBatch
{
    std::vector<TStoredGame> Games;
    // The id of the last row read, whether or not it could be read; the
    // next stretch begins after it.
    qint64 Last = 0;
    // Rows are left after this stretch.
    bool More = false;
};

// The games of every run, kept in an SQLite file. Nothing here stops the game:
// a failure leaves the history unavailable or a game unwritten and says why in
// Status(). One thread uses it, the one that opens it: reading the whole file
// to check and count it takes a sixth of a second for a hundred thousand
// games, and a file may be slower still.
class THistory
{
    Q_DECLARE_TR_FUNCTIONS(THistory)

public:
    explicit THistory(QString path = DefaultPath());

    // $XDG_DATA_HOME/Zeradeza/history.sqlite, ~/.local/share/... by default.
    static QString DefaultPath();
    // The games worth keeping: ended, or abandoned after a throw, and no
    // longer than a record read back may be (TGameRecord::MaxTextLength).
    static bool Keeps(const TGameRecord& record);

    const QString& Path() const { return File.Path(); }
    THistoryFile& Store() { return File; }
    // Opens the file (see THistoryFile::Open).
    bool Open() { return File.Open(); }
    // Opens a history not opened yet, or one that failed for a reason that
    // may have passed.
    bool Ensure() { return File.Ensure(); }
    const THistoryStatus& Status() const { return File.Status(); }
    QString TakeNotice() { return File.TakeNotice(); }

    // Writes the game in a transaction of its own, after any game an earlier
    // failure left unwritten; its id, or nothing if it was not written now or
    // is not worth keeping. Opens a history not yet opened, or opens it again
    // if it failed for a reason that may have passed; an Ended left empty is now.
    std::optional<qint64> Add(const TStoredGame& game);
    // Games a failure left unwritten, to be written with the next Add.
    std::size_t Unwritten() const { return Waiting.size(); }

    // What is counted of every game that can be read: read from the file
    // the first time it is wanted, again if another copy of the game changed
    // it, and kept up to date as games are added. Empty while the history
    // cannot be read.
    const TGameTally& Tally();
    // `count` games that can be read from the `first`-oldest on, oldest
    // first, as Tally() counts them.
    std::vector<TStoredGame> Games(qint64 first, int count);
    // Changes whenever the games were counted afresh or forgotten: a place
    // in the list counted before means another game now.
    qint64 Generation() const { return CountedGeneration; }
    // The games kept after the one with this id, oldest first, `limit` rows
    // at a time, but those reviewed where neither side lost `lost` or more.
    TGameBatch After(qint64 id, double lost, int limit);
    // Forgets every game. What else is kept of them (the practice) is its
    // own keeper's to forget.
    bool Clear();

private:
    bool Write(const TStoredGame& game, qint64& id);
    void Count();

    THistoryFile File;
    std::vector<TStoredGame> Waiting;
    TGameTally Counted;
    bool IsCounted = false;
    // SQLite's data_version when the games were counted: another copy
    // writing to the file changes it.
    qint64 CountedVersion = -1;
    qint64 CountedGeneration = 0;
};
