#include "ComputerPartner.h"
#include "GameKeeper.h"
#include "History.h"
#include "MainForm.h"
#include "ReviewWindow.h"
#include "StatisticsWindow.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

#include <functional>

using namespace std::chrono_literals;

// Every game that ends in the window is in the history of games, after a
// restart too, under the mode it was played in.
class TestGameKeeper : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // First: it looks for SQLite in the process, which any later test loads.
    void theHistoryOpensWhenFirstNeeded_data();
    void theHistoryOpensWhenFirstNeeded();
    void gamesPlayedSurviveARestart();
    void aGameEndedBeforeTheHistoryOpensIsKept();
    void aFaultyHistoryNeverStopsTheGame_data();
    void aFaultyHistoryNeverStopsTheGame();
    void gamesNotKeptAreToldFromTheGame();

private:
    [[nodiscard]] bool Open();
    void PlayerWinsByClicks(TMainForm& form);
    std::vector<TStoredGame> Kept();

    std::unique_ptr<QTemporaryDir> Home;
};

void TestGameKeeper::init()
{
    Home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(Home->path()));
    SetUp();
}

void TestGameKeeper::cleanup()
{
    TearDown();
    Home.reset();
}

bool TestGameKeeper::Open()
{
    return TGameWindowFixture::Open([](TMainForm& form) { form.ComputerPartner().SetPace(5ms); });
}

// A new game the Player begins, then twenty throws of six.
void TestGameKeeper::PlayerWinsByClicks(TMainForm& form)
{
    form.CurrentGame.Dice.ScriptThrows({2});
    QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        form.CurrentGame.Dice.ScriptThrows({6});
    form.CurrentGame.Dice.ScriptThrows({2}); // the next game's draw
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(form.Step, Qt::LeftButton);
    Table->Log.Clear();
}

// Messages the window gave about keeping games.
QStringList KeepMessages(const TDialogLog& log)
{
    QStringList texts = log.Texts(TDialogRecord::Message);
    texts.removeIf([](const QString& text) { return !text.contains(QStringLiteral("истории игр")); });
    return texts;
}

bool SqliteLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqsqlite");
}

std::vector<TStoredGame> TestGameKeeper::Kept()
{
    THistory history;
    history.Open();
    return history.Recent(100);
}

void TestGameKeeper::theHistoryOpensWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("nothing: a game is played, none ends") << QStringLiteral("none");
    QTest::newRow("a game ends") << QStringLiteral("ended");
    QTest::newRow("the statistics") << QStringLiteral("statistics");
}

void TestGameKeeper::theHistoryOpensWhenFirstNeeded()
{
    QFETCH(QString, need);
    const QString path = Home->filePath(QStringLiteral("Zeradeza/history.sqlite"));
    QVERIFY(Open());
    TMainForm& form = *Form;
    form.CurrentGame.Dice.ScriptThrows({2, 4});
    QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
    QTest::mouseClick(form.Step, Qt::LeftButton);
    // Time enough for any opening after the window shows.
    QTest::qWait(500);
    if (need == QLatin1String("none")) {
        QVERIFY(!QFile::exists(path));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(!SqliteLoaded());
        return;
    }
    if (need == QLatin1String("ended"))
        QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    else
        form.StatisticsItem->trigger();
    QTRY_VERIFY(QFile::exists(path));
    QCOMPARE(form.GameKeeper().History().Status().State, THistoryStatus::TState::Ready);
    QTRY_COMPARE(Kept().size(), std::size_t(need == QLatin1String("ended") ? 1 : 0));
}

void TestGameKeeper::gamesPlayedSurviveARestart()
{
    {
        QVERIFY(Open());
        TMainForm& form = *Form;
        QCOMPARE(form.GameKeeper().History().Path(), Home->filePath(QStringLiteral("Zeradeza/history.sqlite")));
        PlayerWinsByClicks(form);
        // Left after a throw by a new game: abandoned.
        form.CurrentGame.Dice.ScriptThrows({3, 2});
        QTest::mouseClick(form.Step, Qt::LeftButton);
        QTest::mouseClick(form.NewGameItemBtn, Qt::LeftButton);
        // Against the Amateur, given up.
        form.AmateurItem->trigger();
        form.ComputerPartnerItem->trigger();
        form.CurrentGame.Dice.ScriptThrows({4, 2});
        QTest::mouseClick(form.Step, Qt::LeftButton);
        QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
        QVERIFY(!form.CurrentGame.PartnerActive);
        // Left after a throw by closing the window, the Master set by then.
        form.MasterItem->trigger();
        form.CurrentGame.Dice.ScriptThrows({5});
        QTest::mouseClick(form.Step, Qt::LeftButton);
        form.close();
        Form.reset();
    }
    const std::vector<TStoredGame> games = Kept();
    QCOMPARE(games.size(), std::size_t(4));
    // Newest first.
    QCOMPARE(games[0].Mode, TPlayMode::ComputerMaster);
    QCOMPARE(games[0].Record.Outcome(), TOutcome::Abandoned);
    QCOMPARE(games[1].Mode, TPlayMode::ComputerAmateur);
    QCOMPARE(games[1].Record.Outcome(), TOutcome::GivenUp);
    QCOMPARE(games[1].Record.Winner(), TSide::Partner);
    QCOMPARE(games[2].Mode, TPlayMode::TwoPeople);
    QCOMPARE(games[2].Record.Outcome(), TOutcome::Abandoned);
    QCOMPARE(games[3].Mode, TPlayMode::TwoPeople);
    QCOMPARE(games[3].Record.Winner(), TSide::Player);
    QCOMPARE(games[3].Record.MoveCount(), std::size_t(20));
    for (const TStoredGame& game : games) {
        // Each reviewed: only sixes and a pass-free win lose nothing.
        QVERIFY(game.PlayerLost && game.PartnerLost && game.PlayerLuck && game.PartnerLuck);
        QVERIFY(game.Ended.secsTo(QDateTime::currentDateTimeUtc()) < 120);
    }

    // A new window reads them in its statistics.
    QVERIFY(Open());
    TMainForm& form = *Form;
    form.StatisticsItem->trigger();
    TStatisticsWindow* window = form.StatisticsWindow();
    QVERIFY(window);
    QCOMPARE(window->GamesTable->model()->rowCount(), 4);
    QCOMPARE(window->SummaryTable->rowCount(), 3);
    QCOMPARE(window->SummaryTable->item(0, 4)->text(), QStringLiteral("1")); // two people: one abandoned

    // Enter on a kept game opens it in the review, under its label.
    QVERIFY(!form.ReviewWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->GamesTable->setFocus();
    window->GamesTable->setCurrentIndex(window->GamesTable->model()->index(3, 0));
    QTest::keyClick(window->GamesTable, Qt::Key_Return);
    TReviewWindow* review = form.ReviewWindow();
    QVERIFY(review);
    QVERIFY(review->isVisible());
    QVERIFY(review->GameBox->currentText().contains(QStringLiteral("Два игрока")));
    QTRY_COMPARE(review->Decisions->rowCount(), 20);
}

void TestGameKeeper::aGameEndedBeforeTheHistoryOpensIsKept()
{
    // No event loop runs between: the history is not open, the strategy not solved.
    {
        Form = std::make_unique<TMainForm>();
        TGame& game = Form->CurrentGame;
        game.Dice.ScriptThrows({2, 6});
        game.NewGame();
        game.ThrowDice();
        game.GiveUp(TSide::Partner);
        QCOMPARE(Form->GameKeeper().Waiting(), std::size_t(1));
        Form.reset();
    }
    const std::vector<TStoredGame> games = Kept();
    QCOMPARE(games.size(), std::size_t(1));
    QCOMPARE(games[0].Record.Winner(), TSide::Player);
    QVERIFY(games[0].PlayerLost);
}

void TestGameKeeper::aFaultyHistoryNeverStopsTheGame_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a folder in place of the file") << QStringLiteral("folder");
    QTest::newRow("a file in place of the folder") << QStringLiteral("file");
    QTest::newRow("a damaged file") << QStringLiteral("damaged");
}

void TestGameKeeper::aFaultyHistoryNeverStopsTheGame()
{
    QFETCH(QString, fault);
    const QString folder = Home->filePath(QStringLiteral("Zeradeza"));
    const QString path = folder + QStringLiteral("/history.sqlite");
    if (fault == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, '\x7f'));
    }
    QVERIFY(Open());
    TMainForm& form = *Form;
    PlayerWinsByClicks(form);
    QCOMPARE(form.CurrentGame.Player.GetVictoryCount(), 1);
    QCOMPARE(form.CurrentGame.GetGameCount(), 3);
    form.StatisticsItem->trigger();
    TStatisticsWindow* window = form.StatisticsWindow();
    if (fault == QLatin1String("damaged")) {
        // Put aside, and the game is in a new file.
        QVERIFY(window->MessageLabel->text().contains(QStringLiteral("повреждён")));
        QCOMPARE(window->GamesTable->model()->rowCount(), 1);
    } else {
        QVERIFY(window->MessageLabel->text().startsWith(QStringLiteral("История игр недоступна")));
        QCOMPARE(window->GamesTable->model()->rowCount(), 0);
    }
    // Play goes on.
    form.CurrentGame.Dice.ScriptThrows({4});
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QCOMPARE(form.CurrentGame.Player.GetCurrentScores(), 4);
}

void TestGameKeeper::gamesNotKeptAreToldFromTheGame()
{
    // A folder where the file should be: no game can be kept.
    QVERIFY(QDir().mkpath(Home->filePath(QStringLiteral("Zeradeza/history.sqlite"))));
    QVERIFY(Open());
    TMainForm& form = *Form;
    PlayerWinsByClicks(form);
    QTRY_COMPARE(KeepMessages(Table->Log).size(), 1);
    const QString first = KeepMessages(Table->Log).front();
    QVERIFY2(first.startsWith(QStringLiteral("Партия не сохранена в истории игр. ")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("находится папка")), qPrintable(first));
    QVERIFY2(first.endsWith(QStringLiteral(" Игра продолжается.")), qPrintable(first));

    // Once a run: the next games that fail say nothing, and play goes on.
    Table->Log.Clear();
    PlayerWinsByClicks(form);
    form.CurrentGame.Dice.ScriptThrows({3});
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QTest::qWait(200);
    QCOMPARE(KeepMessages(Table->Log), QStringList());
    QCOMPARE(form.CurrentGame.Player.GetVictoryCount(), 2);
    QCOMPARE(form.CurrentGame.Player.GetCurrentScores(), 3);

    // The end of the run counts them, the game left by closing included.
    form.close();
    QCOMPARE(KeepMessages(Table->Log),
             QStringList{QStringLiteral("Партий этого запуска не сохранено в истории игр: 3.")});
}

ZERADEZA_TEST_MAIN(TestGameKeeper)
#include "tst_gamekeeper.moc"
