/*
 * Checks the practice queue, the finding of mistakes in a reviewed game, the judging of an answer
 * and the drawing of positions, all without a window or a file. The queue tests build items from
 * single letters, feed answers to a TPractice and read the order back as letters, so a whole queue
 * fits in a data row. The later tests compare against the chances of one TStrategy, built in
 * initTestCase before they run and shared by them.
 */
#include "Practice.h"
#include "Strategy.h"

#include <QtTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(TPlayMode)

namespace {

// Positions named by a letter: A the costliest, then B, C, ...
TPracticeItem Lettered(char letter)
{
    TPracticeItem item;
    const int n = letter - 'A';
    // Own carries the letter's index so that Letters can turn it back, and the cost falls by 0.01
    // a letter, so alphabetical order is order of cost. D gives n = 3: Own 3, cost 0.47, ended
    // 1003.
    item.Position = {n, 0, 2};
    item.Cost = 0.5 - 0.01 * n;
    item.Ended = 1000 + n;
    return item;
}

QString Letters(const std::vector<TPracticeItem>& queue)
{
    QString text;
    for (const TPracticeItem& item : queue)
        text += QLatin1Char(char('A' + item.Position.Own));
    return text;
}

// Adds the items in one call, and Add places unanswered ones by cost, so a starting queue must be
// written in alphabetical order to come out as written.
TPractice Queued(const QString& letters)
{
    std::vector<TPracticeItem> items;
    for (const QChar c : letters)
        items.push_back(Lettered(c.toLatin1()));
    TPractice practice;
    practice.Add(items);
    return practice;
}

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersMoveTheQueue_data();
    void answersMoveTheQueue();
    void newPositionsTakeTheirPlace_data();
    void newPositionsTakeTheirPlace();
    void theQueueKeepsTheCostliest();
    void mistakesAreTheMoversChoices_data();
    void mistakesAreTheMoversChoices();
    void judgeComparesBothChoices();
    void drawnPositionsAreWorthPractising();

private:
    std::unique_ptr<TStrategy> Strategy;
};

void TestPractice::initTestCase()
{
    Strategy = std::make_unique<TStrategy>(FinishScores);
}

void TestPractice::answersMoveTheQueue_data()
{
    QTest::addColumn<QString>("queue");
    // r a right answer, w a wrong one, each to the position in front.
    QTest::addColumn<QString>("answers");
    // The position each answer was given to.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("a right answer sends it to the back") << "ABCD" << "r" << "A" << "BCDA" << 1;
    QTest::newRow("right twice in a row retires it") << "A" << "rr" << "AA" << "" << 2;
    QTest::newRow("right twice, in turn with the others") << "AB" << "rrrr" << "ABAB" << "" << 4;
    QTest::newRow("a wrong answer comes back after three others") << "ABCDEF" << "w" << "A" << "BCDAEF" << 0;
    // The wrong A goes behind B, C and D, giving BCDAEF. Three right answers send those to the
    // back, giving AEFBCD, and the second wrong answer puts A behind E, F and B.
    QTest::newRow("after three others it is asked again") << "ABCDEF" << "wrrrw" << "ABCDA" << "EFBACD" << 3;
    QTest::newRow("with fewer than three others, last") << "AB" << "w" << "A" << "BA" << 0;
    QTest::newRow("alone, it comes straight back") << "A" << "wwrr" << "AAAA" << "" << 2;
    // A is right, then wrong, so its run starts over and it needs two more right answers. B
    // retires on the fourth answer, leaving A alone for the last two.
    QTest::newRow("a wrong answer breaks the run") << "AB" << "rrwrrr" << "ABABAA" << "" << 5;
    QTest::newRow("an empty queue takes no answer") << "" << "rw" << "" << "" << 0;
}

void TestPractice::answersMoveTheQueue()
{
    QFETCH(QString, queue);
    QFETCH(QString, answers);
    QFETCH(QString, asked);
    QFETCH(QString, left);
    QFETCH(int, right);

    TPractice practice = Queued(queue);
    QCOMPARE(Letters(practice.Saved().Queue), queue);
    QString seen;
    for (const QChar answer : answers) {
        // Current is read only while something is queued, but Answer is called regardless, which
        // lets the empty row check that such answers are neither taken nor counted.
        if (!practice.Empty())
            seen += QLatin1Char(char('A' + practice.Current().Position.Own));
        practice.Answer(answer == QLatin1Char('r'));
    }
    QCOMPARE(seen, asked);
    QCOMPARE(Letters(practice.Saved().Queue), left);
    QCOMPARE(practice.Remaining(), std::size_t(left.size()));
    QCOMPARE(practice.Saved().RightAnswers, qint64(right));
    QCOMPARE(practice.Saved().Answers, qint64(queue.isEmpty() ? 0 : answers.size()));
}

void TestPractice::newPositionsTakeTheirPlace_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("after");

    QTest::newRow("costliest first, in whatever order they come") << "" << "" << "DBCA" << "ABCD";
    QTest::newRow("among unanswered ones by cost") << "BD" << "" << "CA" << "ABCD";
    // The wrong answer leaves CA, with A marked as answered. Adding A again changes nothing, and B
    // goes before C, the cheaper unanswered one.
    QTest::newRow("one already queued stays where it is") << "AC" << "w" << "AB" << "BCA";
    QTest::newRow("answered ones keep their turn") << "BC" << "r" << "A" << "ACB";
    QTest::newRow("a cheaper one after every unanswered one") << "AB" << "" << "C" << "ABC";
}

void TestPractice::newPositionsTakeTheirPlace()
{
    QFETCH(QString, queue);
    QFETCH(QString, answers);
    QFETCH(QString, added);
    QFETCH(QString, after);

    TPractice practice = Queued(queue);
    for (const QChar answer : answers)
        practice.Answer(answer == QLatin1Char('r'));
    std::vector<TPracticeItem> items;
    for (const QChar c : added)
        items.push_back(Lettered(c.toLatin1()));
    practice.Add(items);
    QCOMPARE(Letters(practice.Saved().Queue), after);
}

void TestPractice::theQueueKeepsTheCostliest()
{
    const auto item = [](int n) {
        TPracticeItem i;
        // Splitting n over Own and Other gives each n its own position, so that only a repeated n
        // counts as one already queued.
        i.Position = {n % 100, n / 100, 2};
        i.Cost = 0.01 + 0.0001 * n;
        i.Ended = 1;
        return i;
    };
    TPractice practice;
    std::vector<TPracticeItem> first;
    for (int n = 0; n < 300; ++n)
        first.push_back(item(n));
    practice.Add(first);
    practice.Answer(false); // the costliest, 299, is answered and stays whatever its cost
    std::vector<TPracticeItem> more;
    // Numbers 300 to 689 become 1000 to 1389, 390 new positions; 690 to 699 become 0 to 9, which
    // are queued already and are the cheapest of all.
    for (int n = 300; n < 700; ++n)
        more.push_back(item(n < 690 ? n - 300 + 1000 : n - 690));
    practice.Add(more);
    const auto& queue = practice.Saved().Queue;
    // The numbers used here rest on a limit of 500: 390 new items, the answered 299 and 109
    // others, which are 298 down to 190.
    QCOMPARE(queue.size(), TPractice::MaxQueued);
    QVERIFY(std::any_of(queue.begin(), queue.end(), [](const TPracticeItem& i) { return i.Answered; }));
    double cheapestKept = 1;
    for (const TPracticeItem& i : queue)
        if (!i.Answered)
            cheapestKept = std::min(cheapestKept, i.Cost);
    // 390 new ones dearer than all the first, then the 109 dearest of the first besides 299.
    QCOMPARE(cheapestKept, item(190).Cost);
}

void TestPractice::mistakesAreTheMoversChoices_data()
{
    QTest::addColumn<TPlayMode>("mode");
    QTest::addColumn<int>("found");
    // Each side passes at once with 6 in the turn, then the Player gives up.
    QTest::newRow("two people: both sides") << TPlayMode::TwoPeople << 2;
    QTest::newRow("against the computer: the Player's") << TPlayMode::ComputerMaster << 1;
    QTest::newRow("against the novice too") << TPlayMode::ComputerNovice << 1;
}

void TestPractice::mistakesAreTheMoversChoices()
{
    QFETCH(TPlayMode, mode);
    QFETCH(int, found);

    // In the text a digit is a throw, p a pass and g giving up. The Player passes at 0 : 0 with 6,
    // then the Partner passes at 0 : 6 with 6.
    const auto record = TGameRecord::FromText(1, TSide::Player, FinishScores, TOutcome::GivenUp, "6p6pg");
    QVERIFY(record);
    const TGameReview review = ReviewGame(*Strategy, *record);
    const auto items = MistakesOf(review, mode, 1234);
    QCOMPARE(int(items.size()), found);
    // The give-up lost the most, but is not practised.
    QCOMPARE(items[0].Position, (TPracticePosition {0, 0, 6}));
    // The cost is the chance the mover lost: what throwing was worth, less what the pass chosen
    // was worth.
    QCOMPARE(items[0].Cost, Strategy->ThrowChance(0, 0, 6) - Strategy->PassChance(0, 0, 6));
    QVERIFY(items[0].Cost >= InaccuracyFrom);
    QCOMPARE(items[0].Ended, qint64(1234));
    if (found == 2)
        QCOMPARE(items[1].Position, (TPracticePosition {0, 6, 6}));
    // A game played perfectly leaves nothing to practise.
    const auto perfect = TGameRecord::FromText(2, TSide::Player, FinishScores, TOutcome::InPlay, "66");
    QVERIFY(MistakesOf(ReviewGame(*Strategy, *perfect), TPlayMode::TwoPeople, 1).empty());
}

void TestPractice::judgeComparesBothChoices()
{
    const TPracticePosition early {0, 0, 6};
    const TPracticeVerdict thrown = Judge(*Strategy, early, true);
    QVERIFY(thrown.Right);
    QCOMPARE(thrown.ThrowChance, Strategy->ThrowChance(0, 0, 6));
    QCOMPARE(thrown.PassChance, Strategy->PassChance(0, 0, 6));
    QVERIFY(!Judge(*Strategy, early, false).Right);
    // Forty in the first turn is worth banking.
    const TPracticePosition banked {0, 0, 40};
    QVERIFY(Judge(*Strategy, banked, false).Right);
    QVERIFY(!Judge(*Strategy, banked, true).Right);
    // Where the two lie within a twentieth of a point, either answer is right.
    bool tieFound = false;
    for (std::int32_t turn = 2; turn < 60 && !tieFound; ++turn) {
        for (std::int32_t other = 0; other < FinishScores && !tieFound; ++other) {
            const double gap = Strategy->ThrowChance(30, other, turn) - Strategy->PassChance(30, other, turn);
            // An exact tie is passed over, because a gap of zero would be accepted even with no
            // tolerance at all.
            if (gap != 0 && std::abs(gap) < PracticeTie) {
                tieFound = true;
                QVERIFY(Judge(*Strategy, {30, other, turn}, true).Right);
                QVERIFY(Judge(*Strategy, {30, other, turn}, false).Right);
            }
        }
    }
    // Without this the tolerance would go untested, and nobody would notice, if the search found
    // no such position.
    QVERIFY(tieFound);
}

void TestPractice::drawnPositionsAreWorthPractising()
{
    std::mt19937 random(7);
    const auto items = DrawPositions(*Strategy, 30, random);
    QCOMPARE(items.size(), std::size_t(30));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TPracticePosition& p = items[i].Position;
        QVERIFY(p.Own >= 0 && p.Other >= 0 && p.Other < FinishScores && p.Turn >= 2 && p.Own + p.Turn < FinishScores);
        QVERIFY(items[i].Drawn());
        // Either throwing or passing may be the better choice in a drawn position, so the cost is
        // the size of the gap, whatever its sign.
        const double gap = std::abs(Strategy->ThrowChance(p.Own, p.Other, p.Turn) - Strategy->PassChance(p.Own, p.Other, p.Turn));
        QCOMPARE(items[i].Cost, gap);
        QVERIFY(gap >= DrawnFrom);
        if (i > 0)
            QVERIFY(items[i - 1].Cost >= items[i].Cost);
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(!(items[j].Position == p));
    }
    // Own mistakes take the place of drawn positions.
    TPractice practice;
    practice.Add(items);
    QVERIFY(practice.OnlyDrawn());
    // One own mistake pushes out all thirty drawn positions, leaving a single item.
    practice.Add({Lettered('C')});
    QCOMPARE(practice.Remaining(), std::size_t(1));
    QVERIFY(!practice.OnlyDrawn());
}

// No application object is created, since nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
