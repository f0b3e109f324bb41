#include "PracticeKeeper.h"

#include "ComputerPartner.h"
#include "Game.h"
#include "GameKeeper.h"
#include "GameReview.h"
#include "PracticeStore.h"
#include "StrategySolver.h"

#include <QDateTime>

#include <iterator>
#include <stdexcept>

namespace {

// A queue adding these ends as it would adding every mistake found.
constexpr std::size_t Worth = 2 * TPractice::MaxQueued;

std::vector<TPracticeItem> Mistakes(const TStrategy& strategy, const TGameRecord& record, TPlayMode mode,
                                    std::int64_t ended)
{
    try {
        return MistakesOf(ReviewGame(strategy, record), mode, ended);
    } catch (const std::exception&) {
        // A record the rules cannot replay holds nothing to practise.
        return {};
    }
}

// What was kept of the practice, and whether the file could be read at all.
struct TKept
{
    TPracticeState State;
    bool Usable = false;
};

} // namespace

TPracticeKeeper::TPracticeKeeper(TGameKeeper& keeper, TStrategySolver& solver, const TGame& game,
                                 const TComputerPartner& computer, QObject* parent)
    : QObject(parent), Keeper(keeper), Solver(solver), Game(game), Computer(computer)
{
    Keeper.History().Ask(
        this,
        [](THistory& history) {
            TPracticeStore store(history.Store());
            TKept kept {store.Load(), false};
            kept.Usable = history.Store().Database() != nullptr;
            return kept;
        },
        [this](TKept kept) { TakeKept(std::move(kept.State), kept.Usable); });
    // Each game kept is looked at for mistakes at once, while the person
    // still reads the position on show.
    connect(&Keeper, &TGameKeeper::Stored, this, [this] {
        if (Started())
            TakeIn();
    });
    // The table is solved on a worker thread.
    if (const TStrategy* solved = Solver.Strategy()) {
        Strategy = solved;
        return;
    }
    connect(&Solver, &TStrategySolver::Ready, this, [this] {
        if (!Strategy && Solver.Strategy()) {
            Strategy = Solver.Strategy();
            Start();
        }
    });
    Solver.Request();
}

void TPracticeKeeper::TakeKept(TPracticeState state, bool usable)
{
    Practice = TPractice(std::move(state));
    FromHistory = usable;
    Loaded = true;
    Start();
}

// With nothing kept to practise, the first mistakes found (or the positions
// drawn when there are none) are shown; the rest join as they are found.
void TPracticeKeeper::Start()
{
    if (!Started())
        return;
    TakeIn();
    if (!Practice.Empty())
        emit Changed();
}

void TPracticeKeeper::TakeIn()
{
    if (Searching) {
        SearchAgain = true;
        return;
    }
    Searching = true;
    SearchAgain = false;
    const TStrategy* strategy = Strategy;
    const auto found = [this, round = Round](TFound found) {
        if (round == Round)
            Found(std::move(found));
    };
    if (FromHistory) {
        const std::int64_t last = ArrivedLast.value_or(Practice.Saved().LastGame);
        Keeper.History().Ask(
            this,
            [strategy, last](THistory& history) {
                const TGameBatch batch = history.After(last, InaccuracyFrom, GamesAtOnce);
                TFound found {{}, batch.Last, batch.More};
                for (const TStoredGame& game : batch.Games) {
                    std::vector<TPracticeItem> mistakes =
                        Mistakes(*strategy, game.Record, game.Mode, game.Ended.toSecsSinceEpoch());
                    std::move(mistakes.begin(), mistakes.end(), std::back_inserter(found.Items));
                }
                found.Items = Costliest(std::move(found.Items), Worth);
                return found;
            },
            found);
        return;
    }
    // Nothing can be read of the history: this run's ended games, as the person plays them.
    std::vector<TGameRecord> records;
    const auto& all = Game.Records();
    for (; RecordsTaken < all.size() && all[RecordsTaken].Outcome() != TOutcome::InPlay; ++RecordsTaken)
        records.push_back(all[RecordsTaken]);
    Keeper.History().Ask(
        this,
        [strategy, records = std::move(records), mode = Computer.Mode(), ended = QDateTime::currentSecsSinceEpoch()](
            THistory&) {
            TFound found;
            for (const TGameRecord& record : records) {
                std::vector<TPracticeItem> mistakes = Mistakes(*strategy, record, mode, ended);
                std::move(mistakes.begin(), mistakes.end(), std::back_inserter(found.Items));
            }
            found.Items = Costliest(std::move(found.Items), Worth);
            return found;
        },
        found);
}

void TPracticeKeeper::Found(TFound found)
{
    Searching = false;
    if (FromHistory)
        ArrivedLast = found.Last;
    std::move(found.Items.begin(), found.Items.end(), std::back_inserter(Arrived));
    Arrived = Costliest(std::move(Arrived), Worth);
    if (found.More || std::exchange(SearchAgain, false))
        TakeIn();
    // With nothing on show the queue takes them at once.
    if (Practice.Empty()) {
        Merge();
        emit Changed();
    }
}

void TPracticeKeeper::Merge()
{
    const TPracticeState before = Practice.Saved();
    Practice.Add(std::exchange(Arrived, {}));
    if (ArrivedLast)
        Practice.SetLastGame(*std::exchange(ArrivedLast, std::nullopt));
    if (Practice.Empty() && Strategy)
        Practice.Add(DrawPositions(*Strategy, DrawnAtOnce, Random));
    if (Practice.Saved() != before)
        Save();
}

TPracticeVerdict TPracticeKeeper::Answer(bool thrown)
{
    const TPracticeVerdict verdict = Judge(*Strategy, Practice.Current().Position, thrown);
    Practice.Answer(verdict.Right);
    Save();
    return verdict;
}

void TPracticeKeeper::Next()
{
    Merge();
}

void TPracticeKeeper::Reset()
{
    ++Round;
    Practice.Clear();
    Arrived.clear();
    ArrivedLast.reset();
    RecordsTaken = 0;
    Searching = false;
    SearchAgain = false;
    if (Started())
        TakeIn();
    emit Changed();
}

void TPracticeKeeper::Save()
{
    if (!FromHistory)
        return;
    Keeper.History().Tell([state = Practice.Saved()](THistory& history) { TPracticeStore(history.Store()).Save(state); });
}
