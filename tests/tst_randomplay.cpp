#include "ComputerPartner.h"
#include "DisplayCheck.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <random>

#include <unistd.h>

// A long seeded run of random commands through the real handlers, checking
// after each one that the window tells the truth and the rules hold; once for
// two people, once against the computer, which then plays whenever events run.
class TestRandomPlay : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void cleanup() { TearDown(); }
    void longRun_data();
    void longRun();
    void memoryStaysFlatWhileTheWindowPaints();
};

namespace {

// A run's length: the variable's value if it names one, else the usual.
int CountFromEnvironment(const char* variable, int usual)
{
    const int count = qEnvironmentVariableIntValue(variable);
    return count > 0 ? count : usual;
}

// Resident memory of this process, in KiB.
long ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

} // namespace

void TestRandomPlay::longRun_data()
{
    QTest::addColumn<bool>("computer");
    QTest::newRow("two people") << false;
    QTest::newRow("against the computer") << true;
}

void TestRandomPlay::longRun()
{
    QFETCH(bool, computer);
    const int commands = CountFromEnvironment("ZERADEZA_RANDOM_COMMANDS", 100000);
    TMainForm& form = MakeForm();
    form.ComputerPartner().SetPace(std::chrono::milliseconds(0));
    if (computer) {
        form.show(); // the computer plays only in an open window
        form.ComputerPartnerItem->trigger();
    }
    int computerWins = 0;
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> pick(0, 99);

    int games = form.CurrentGame.GetGameCount();
    int playerWins = 0, partnerWins = 0;
    for (int i = 0; i < commands; ++i) {
        const TGame& g = form.CurrentGame;
        const int roll = pick(random);
        const auto before = Table->Log.Records.size();
        const bool partnerThrew = g.PartnerActive;
        const TPlayer& thrower = partnerThrew ? g.Partner : g.Player;
        const int totalBefore = thrower.GetSumScores() + thrower.GetCurrentScores();
        const int gamesBefore = g.GetGameCount();
        const bool computersTurn = form.ComputerPartner().IsOn() && partnerThrew;
        QString what;
        // Mostly throws, as in a real game; now and then everything else. Against
        // the computer, events run often enough for it to play its turns.
        if (computer && roll % 3 == 0) {
            // Waiting for the computer, as a person would, for a few of its steps.
            what = QStringLiteral("events");
            for (int step = 0; step < 20 && g.PartnerActive; ++step)
                QCoreApplication::processEvents();
        } else if (computer && roll == 97) {
            what = QStringLiteral("switch");
            form.ComputerPartnerItem->trigger();
        } else if (roll < 70) {
            what = QStringLiteral("throw");
            (g.PartnerActive ? form.Button1 : form.Step)->click();
        } else if (roll < 88) {
            what = QStringLiteral("pass");
            form.NextItem->trigger();
        } else if (roll < 93) {
            what = QStringLiteral("new game");
            form.NewGameItemBtn->click();
        } else if (roll < 96) {
            what = QStringLiteral("give up");
            form.PartyBtn->click();
        } else {
            what = QStringLiteral("clear");
            form.ClearImageBtn->click();
        }

        const QStringList wrong = DisplayMismatches(form);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after command %1 (%2): %3").arg(i).arg(what, wrong.join("; "))));
        for (const TPlayer* side : {&g.Player, &g.Partner}) {
            QVERIFY(side->GetCurrentScores() >= 0);
            QVERIFY(side->GetSumScores() >= 0);
            // Points in a running game never reach the finish: a win starts the next game.
            QVERIFY(side->GetSumScores() + side->GetCurrentScores() < FinishScores);
        }
        QVERIFY(g.GetGameCount() >= games);
        QVERIFY(g.Player.GetVictoryCount() >= playerWins && g.Partner.GetVictoryCount() >= partnerWins);
        const int newWins = g.Player.GetVictoryCount() + g.Partner.GetVictoryCount() - playerWins - partnerWins;
        const auto added = Table->Log.Records.mid(before);
        if (what == QLatin1String("events")) {
            // The computer's steps: each of its wins beeps and announces the new game.
            QCOMPARE(added.size(), 2 * newWins);
            QCOMPARE(g.Player.GetVictoryCount(), playerWins);
            computerWins += newWins;
            for (qsizetype k = 0; k < added.size(); k += 2) {
                QCOMPARE(added[k].kind, TDialogRecord::Beep);
                QCOMPARE(added[k + 1].text, QStringLiteral("Новая Игра!"));
            }
            games = g.GetGameCount();
            playerWins = g.Player.GetVictoryCount();
            partnerWins = g.Partner.GetVictoryCount();
            continue;
        }
        if (computersTurn && (what == QLatin1String("throw") || what == QLatin1String("pass"))) {
            // Refused: the computer holds the die.
            QVERIFY(g.PartnerActive);
            QCOMPARE(g.GetGameCount(), gamesBefore);
            QCOMPARE(g.Partner.GetSumScores() + g.Partner.GetCurrentScores(), totalBefore);
        }
        if (computersTurn && what == QLatin1String("give up"))
            QCOMPARE(g.Partner.GetVictoryCount(), partnerWins + 1);
        QVERIFY(newWins <= 1);
        const bool winByThrow = what == QLatin1String("throw") && newWins == 1;
        QCOMPARE(added.size(), winByThrow ? 2 : 0);
        if (winByThrow) {
            // No throw is worth more than 6, and the win is the thrower's.
            QVERIFY(totalBefore >= FinishScores - 6);
            QCOMPARE(partnerThrew ? g.Partner.GetVictoryCount() - partnerWins : g.Player.GetVictoryCount() - playerWins, 1);
            QCOMPARE(added[0].kind, TDialogRecord::Beep);
            QCOMPARE(added[1].text, QStringLiteral("Новая Игра!"));
        }
        games = g.GetGameCount();
        playerWins = g.Player.GetVictoryCount();
        partnerWins = g.Partner.GetVictoryCount();
    }
    qInfo("%d commands, %d games, wins %d : %d", commands, games, playerWins, partnerWins);
    if (computer)
        QVERIFY2(computerWins > 0, "the computer won games of its own");
}

// New games against the computer, each painted on a real display: the die
// changes hands at random and the Partner's buttons lock and unlock with it.
// What the style paints for them must be reused, not made anew each time.
void TestRandomPlay::memoryStaysFlatWhileTheWindowPaints()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("measured where the window is painted for an X server");
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's own memory would hide ours");
#endif
    const int games = CountFromEnvironment("ZERADEZA_MEMORY_GAMES", 2000);
    TMainForm& form = MakeForm();
    // The computer holds the die without moving, so only the new games count.
    form.ComputerPartner().SetPace(std::chrono::hours(1));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ComputerPartnerItem->trigger();
    int locks = 0;
    const auto play = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const bool before = form.CurrentGame.PartnerActive;
            form.NewGameItemBtn->click();
            locks += form.CurrentGame.PartnerActive != before;
            QCoreApplication::processEvents(); // paints what changed
        }
    };
    play(200); // fonts, glyphs and the first pictures of every control
    const long before = ResidentKiB();
    play(games);
    const long after = ResidentKiB();
    qInfo("%d new games against the computer, %d changes of hands: resident %ld KiB -> %ld KiB (%+ld KiB)",
          games, locks, before, after, after - before);
    QVERIFY(before > 0 && after > 0);
    QVERIFY2(after - before < 2048, "resident memory grew by 2 MiB or more");
    QVERIFY(Table->Log.Records.isEmpty());
}

ZERADEZA_TEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
