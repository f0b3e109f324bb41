#include "GameKeeper.h"

#include "ComputerPartner.h"
#include "Game.h"
#include "GameReview.h"
#include "StrategySolver.h"

#include <algorithm>
#include <stdexcept>

namespace {

void Review(TStoredGame& game, const TStrategy& strategy)
{
    try {
        const TGameReview review = ReviewGame(strategy, game.Record);
        game.PlayerLost = review.Player.ChanceLost;
        game.PartnerLost = review.Partner.ChanceLost;
        game.PlayerLuck = review.Player.Luck;
        game.PartnerLuck = review.Partner.Luck;
    } catch (const std::exception&) {
        // A game whose positions were set from outside the rules is kept
        // without its figures.
    }
}

// Against the computer a game is the person's only if they made a move in
// it: one the computer began and the person left at once is nobody's game.
bool PersonPlayed(const TGameRecord& record, TPlayMode mode)
{
    if (mode == TPlayMode::TwoPeople)
        return true;
    const std::vector<TMove> moves = record.Moves();
    return std::any_of(moves.begin(), moves.end(), [](const TMove& move) { return move.Side == TSide::Player; });
}

// How a batch of games went on the history's thread.
struct TKept
{
    bool Failed = false;
    QString Problem;
};

} // namespace

TGameKeeper::TGameKeeper(const TGame& game, TStrategySolver& solver, const TComputerPartner& computer, QString path,
                         QObject* parent)
    : QObject(parent), Game(game), Solver(solver), Computer(computer), Thread(std::move(path))
{
    connect(&Solver, &TStrategySolver::Ready, this, [this] { HandOver(false); });
}

TGameKeeper::~TGameKeeper()
{
    Close();
}

void TGameKeeper::GameEnded()
{
    const TGameRecord& record = Game.Records().back();
    const TPlayMode mode = Computer.Mode();
    if (!THistory::Keeps(record) || !PersonPlayed(record, mode))
        return;
    TStoredGame game;
    game.Ended = QDateTime::currentDateTimeUtc();
    game.Mode = mode;
    game.Record = record;
    Pending.push_back(std::move(game));
    HandOver(false);
}

void TGameKeeper::HandOver(bool evenUnreviewed)
{
    if (Pending.empty())
        return;
    const TStrategy* strategy = Solver.Strategy();
    if (!strategy && !evenUnreviewed) {
        Solver.Request(); // Ready brings us back
        return;
    }
    if (strategy) {
        for (TStoredGame& game : Pending)
            Review(game, *strategy);
    }
    Handed += Pending.size();
    // In the order they ended; a failure keeps a game in the history for its next write.
    Thread.Ask(
        this,
        [games = std::exchange(Pending, {}), written = &Written](THistory& history) {
            const std::size_t before = history.Unwritten();
            for (const TStoredGame& game : games)
                history.Add(game);
            const std::size_t after = history.Unwritten();
            *written += before + games.size() - after;
            return TKept {after > 0, history.Status().Problem};
        },
        [this](const TKept& kept) {
            emit Stored();
            if (kept.Failed)
                emit KeepFailed(kept.Problem);
        });
}

bool TGameKeeper::Close()
{
    if (!Pending.empty()) {
        Solver.Request();
        Solver.Wait();
        HandOver(true);
    }
    return Thread.Settle(THistoryThread::SettleLimit);
}
