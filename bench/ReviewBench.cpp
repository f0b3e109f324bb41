/*
 * Measures the time to review one long game, the memory a live game's records take, and how
 * banking at 20 fares against optimal play. One strategy, built before any clock starts, serves
 * all three, and fixed seeds make the games repeatable. The results are kept as raw times and
 * sums, which the printing part turns into averages and verdicts.
 */
#include "ReviewBench.h"

#include "Game.h"
#include "GameReview.h"
#include "SelfPlay.h"
#include "Statistics.h"
#include "Strategy.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr std::size_t ReviewedMoves = 300;
constexpr double ReviewTargetMs = 1;

// The first 300 moves of a game of random throws and passes, left there.
TGameRecord LongGame(const TStrategy& strategy)
{
    std::mt19937 random(300);
    // Ignores the scores and throws about one time in three, so turns stay short and games run
    // long. It draws from the same engine as the game itself.
    const TPolicy dawdle = [&random](std::int32_t, std::int32_t, std::int32_t) {
        return random() % 3 == 0 ? TMoveKind::Throw : TMoveKind::Pass;
    };
    // The engine is not reseeded between attempts, so each one plays out differently.
    for (int i = 1; i <= 100; ++i) {
        const TGameRecord game = PlayGame(i, TSide::Player, strategy.Goal(), dawdle, dawdle, random);
        // The text has one character per move, so cutting a game of 412 moves at 300 characters
        // keeps its first 300. The cut game has no winner, hence the abandoned outcome.
        if (game.MoveCount() >= ReviewedMoves)
            return *TGameRecord::FromText(i, TSide::Player, strategy.Goal(), TOutcome::Abandoned,
                                          game.ToText().substr(0, ReviewedMoves));
    }
    throw std::runtime_error("no game lasted 300 moves");
}

// The records a live game keeps over `games` games, both sides playing by the strategy.
std::size_t RecordsBytes(const TStrategy& strategy, int games)
{
    TGame game;
    game.NewGame();
    // The loop starts no game itself: it relies on the moves to raise the game count once a game
    // is won.
    while (game.GetGameCount() <= games) {
        const TPlayer& mover = game.Side(game.Holder());
        const TPlayer& other = game.Side(Opponent(game.Holder()));
        if (strategy.ShouldThrow(mover.GetSumScores(), other.GetSumScores(), mover.GetCurrentScores()))
            game.ThrowDice();
        else
            game.PassStep();
    }
    // Spare capacity is memory too: 20 records in room for 32 add 12 empty slots here. The slots
    // in use are left to MemoryKept below, so nothing is counted twice.
    std::size_t bytes = (game.Records().capacity() - game.Records().size()) * sizeof(TGameRecord);
    for (const TGameRecord& record : game.Records())
        bytes += record.MemoryKept();
    return bytes;
}

} // namespace

TReviewFigures MeasureReview(int reviews, int games, int recorded)
{
    const TStrategy strategy(FinishScores);
    TReviewFigures f;
    const TGameRecord game = LongGame(strategy);
    f.Moves = game.MoveCount();
    for (int i = 0; i < reviews; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const TGameReview review = ReviewGame(strategy, game);
        f.ReviewMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // A review holds one decision per move, so a different count means the time just taken was
        // for incomplete work.
        if (review.Decisions.size() != f.Moves)
            throw std::runtime_error("the review lost moves");
    }

    std::mt19937 dice(20);
    const TPolicy optimal = OptimalPolicy(strategy);
    const TPolicy passAt20 = PassAtPolicy(20);
    for (int i = 0; i < games; ++i) {
        // The side that starts alternates with the game number, so neither keeps the advantage of
        // going first. The player banks at 20 and the partner plays the optimal policy.
        const TGameRecord record =
            PlayGame(i, i % 2 == 0 ? TSide::Player : TSide::Partner, strategy.Goal(), passAt20, optimal, dice);
        const TGameReview review = ReviewGame(strategy, record);
        f.ChanceLost += review.Player.ChanceLost;
        f.Decisions += review.Player.Decisions;
        for (const TDecisionReview& d : review.Decisions) {
            // Only the side that banks at 20 is being assessed; the optimal side's decisions are
            // skipped.
            if (d.Move.Side != TSide::Player)
                continue;
            // A mistake raises both counters: three inaccuracies and one mistake give 4 here and 1
            // below. This matches the printed lines, where losing 1 % or more includes losing 5 %
            // or more.
            f.Inaccuracies += d.Slip != TSlip::None;
            f.Mistakes += d.Slip == TSlip::Mistake;
        }
        f.Wins += record.Winner() == TSide::Player;
    }
    f.Games = games;
    f.RecordedGames = recorded;
    f.RecordsBytes = RecordsBytes(strategy, recorded);
    return f;
}

void PrintReview(const TReviewFigures& f)
{
    const double reviewMs = Median(f.ReviewMs);
    std::printf("\nGame review, goal %d, strategy solved beforehand\n", FinishScores);
    std::printf("  review of %zu moves %8.4f ms median, %.4f-%.4f quartiles (target < %.0f ms)  %s\n", f.Moves,
                reviewMs, Quantile(f.ReviewMs, 0.25), Quantile(f.ReviewMs, 0.75), ReviewTargetMs,
                reviewMs < ReviewTargetMs ? "PASS" : "FAIL");
    // The verdict uses 512 KiB, half of the 1 MiB named in the text.
    std::printf("  records of %d games of a run %8zu bytes, %.0f per game (target well under 1 MiB)  %s\n",
                f.RecordedGames, f.RecordsBytes, f.RecordsBytes / double(f.RecordedGames),
                f.RecordsBytes < 512 * 1024 ? "PASS" : "FAIL");
    // The averages below divide by the number of games, so with none played the section is left
    // out.
    if (f.Games == 0)
        return;
    const double games = f.Games;
    std::printf("  banking at 20 against the computer, %d games, per game:\n", f.Games);
    // The sum is in fractions of a game: 12.5 lost over 500 games prints as 2.50 %.
    std::printf("    chance lost          %6.2f %%\n", 100 * f.ChanceLost / games);
    std::printf("    decisions            %6.1f\n", f.Decisions / games);
    std::printf("    losing 1 %% or more   %6.2f\n", f.Inaccuracies / games);
    std::printf("    losing 5 %% or more   %6.2f\n", f.Mistakes / games);
    std::printf("    games won            %6.2f %%\n", 100 * f.Wins / games);
}
