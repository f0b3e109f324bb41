#include "GameKeeper.h"

#include "ComputerPartner.h"
#include "Game.h"
#include "GameReview.h"
#include "StrategySolver.h"

#include <QtConcurrent/QtConcurrentRun>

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

} // namespace

TGameKeeper::TGameKeeper(const TGame& game, TStrategySolver& solver, const TComputerPartner& computer, QString path,
                         QObject* parent)
    : QObject(parent), Game(game), Solver(solver), Computer(computer), Store(std::make_unique<THistory>(std::move(path)))
{
    connect(&Opening, &QFutureWatcherBase::finished, this, &TGameKeeper::Opened);
    connect(&Solver, &TStrategySolver::Ready, this, [this] { WritePending(false); });
}

TGameKeeper::~TGameKeeper()
{
    Flush();
}

void TGameKeeper::StartOpening()
{
    if (std::exchange(OpeningStarted, true))
        return;
    // Open leaves no connection behind; this thread makes its own on first use.
    THistory* history = Store.get();
    Opening.setFuture(QtConcurrent::run([history] { history->Open(); }));
}

void TGameKeeper::Opened()
{
    if (std::exchange(IsOpen, true))
        return;
    WritePending(false);
}

void TGameKeeper::GameEnded()
{
    const TGameRecord& record = Game.Records().back();
    if (!THistory::Keeps(record))
        return;
    TStoredGame game;
    game.Ended = QDateTime::currentDateTimeUtc();
    game.Mode = Computer.Mode();
    game.Record = record;
    Pending.push_back(std::move(game));
    StartOpening();
    WritePending(false);
}

void TGameKeeper::WritePending(bool evenUnreviewed)
{
    if (!IsOpen || Pending.empty())
        return;
    const TStrategy* strategy = Solver.Strategy();
    if (!strategy && !evenUnreviewed) {
        Solver.Request(); // Ready brings us back
        return;
    }
    // In the order they ended: the history counts streaks as it writes.
    bool failed = false;
    for (TStoredGame& game : Pending) {
        if (strategy)
            Review(game, *strategy);
        failed = !Store->Add(game) || failed; // a failure keeps it in the history for its next write
    }
    Pending.clear();
    emit Stored();
    if (failed)
        emit KeepFailed(Store->Status().Problem);
}

std::size_t TGameKeeper::NotKept() const
{
    return Store->Unwritten();
}

void TGameKeeper::Flush()
{
    if (!IsOpen) {
        // A run that kept nothing leaves the file alone.
        if (!OpeningStarted && Pending.empty())
            return;
        if (OpeningStarted)
            Opening.waitForFinished();
        else
            Store->Open();
        OpeningStarted = IsOpen = true;
    }
    if (!Pending.empty()) {
        Solver.Request();
        Solver.Wait();
    }
    WritePending(true);
}

THistory& TGameKeeper::History()
{
    if (!OpeningStarted) {
        Store->Open();
        OpeningStarted = IsOpen = true;
    }
    Flush();
    return *Store;
}
