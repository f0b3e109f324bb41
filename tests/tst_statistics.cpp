/*
 * Checks the statistics window against games written by hand into a history file, and then as the
 * game itself opens it. A test adds games through its own THistory, while the window reads the
 * same file through a THistoryThread, so nothing may be compared until the window has answered;
 * ShowFilled does that waiting. The tables are then compared as shown text, which depends on the
 * Russian language and locale set before the tests. The last two tests play on a real main form
 * instead, and follow a game from its end to its row in the list.
 */
#include "GameKeeper.h"
#include "History.h"
#include "HistoryThread.h"
#include "MainForm.h"
#include "StatisticsWindow.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <optional>

namespace {

// A fixed moment in UTC. Each game ends as many minutes after it as its number, so game 3 ends at
// 12:03 and a higher number is a newer game.
const QDateTime Start(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// 'W' the Player wins by a throw (120 : 87), 'L' the Partner does (80 : 122),
// 'G' the Player gives up, 'A' a game left after a throw.
TStoredGame Stored(int number, TPlayMode mode, char kind, std::optional<double> lost = std::nullopt)
{
    TStoredGame game;
    game.Ended = Start.addSecs(60 * number);
    game.Mode = mode;
    game.Record = TGameRecord(number, TSide::Player, FinishScores);
    switch (kind) {
    case 'W':
        // The arranged score stops one throw short, so that the winning move is a real one: 114 +
        // 6 = 120 for the Player here, and 117 + 5 = 122 for the Partner below.
        game.Record.AddArranged({114, 87, 0, TSide::Player});
        game.Record.AddThrow(6);
        break;
    case 'L':
        game.Record.AddArranged({80, 117, 0, TSide::Partner});
        game.Record.AddThrow(5);
        break;
    case 'G':
        // The points of this throw never reach the score, because the turn is not finished; such a
        // game is listed as 0 : 0, and so is an abandoned one.
        game.Record.AddThrow(4);
        game.Record.AddGiveUp(TSide::Player);
        break;
    default:
        game.Record.AddThrow(3);
        game.Record.Abandon();
        break;
    }
    // Left empty, it makes a game with no known loss, which the summary shows as a dash and not as
    // zero.
    game.PlayerLost = lost;
    return game;
}

// The texts a table shows, whichever kind of table it is.
QStringList RowTexts(const QTableView* table, int row)
{
    // Goes through the model and not through table items, so one helper serves both the
    // QTableWidget of the summary and the QTableView of the games.
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

QStringList Headers(const QTableView* table)
{
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

int Rows(const QTableView* table)
{
    return table->model()->rowCount();
}

// Shows the window and waits until the history has answered and the games
// in view are read.
[[nodiscard]] bool ShowFilled(TStatisticsWindow& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&window] { return window.Answered(); }))
        return false;
    // Games are read as their rows come into view, so waiting for all of them could fail on a long
    // list. The first ten at most are enough, and an empty list passes at once.
    const int rows = std::min(Rows(window.GamesTable), 10);
    return QTest::qWaitFor([&window, rows] {
        for (int row = 0; row < rows; ++row)
            if (!window.ShownGame(row))
                return false;
        return true;
    });
}

} // namespace

// The statistics window over a history filled by hand, and opened from the game.
class TestStatistics : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void summariesOfEachModeThatHasGames();
    void newestGamesFirstAndOpenedForReview_data();
    void newestGamesFirstAndOpenedForReview();
    void everyGameIsReachedByScrolling_data();
    void everyGameIsReachedByScrolling();
    void resultSaysHowTheGameEnded_data();
    void resultSaysHowTheGameEnded();
    void gameColumnsFitTheirContents();
    void theSummaryStaysWholeInANarrowWindow();
    void lossScaleHasRoundSteps_data();
    void lossScaleHasRoundSteps();
    void absurdValuesAreLeftOutAndCounted_data();
    void absurdValuesAreLeftOutAndCounted();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
    void anUnavailableHistorySaysWhy();
    void aDamagedFileIsToldOnce();
    void openedFromTheGameMenu();
    void closedByEscOrItsButton_data();
    void closedByEscOrItsButton();

private:
    // The history as the test writes it, and the thread the window reads it on.
    THistory& History();
    THistoryThread& Thread();
    // Dir holds the file, Store writes it and Reader reads it for the window. Each depends on the
    // one before, so they are released in the opposite order.
    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<THistory> Store;
    std::unique_ptr<THistoryThread> Reader;
};

// Texts with a count read as the program reads them in Russian.
void TestStatistics::initTestCase()
{
    UseLanguage(QStringLiteral("ru"));
}

void TestStatistics::init()
{
    // The expected texts use the Russian decimal comma and date format, as in "4,3 %", so the
    // default locale is set before any window is built.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Dir = std::make_unique<QTemporaryDir>();
    Store = std::make_unique<THistory>(Dir->filePath(QStringLiteral("history.sqlite")));
}

void TestStatistics::cleanup()
{
    // The order matters: the form goes first, then the reading thread, then the store, and the
    // folder last, when the file in it is no longer held by any of them.
    TearDown();
    Reader.reset();
    Store.reset();
    Dir.reset();
    QLocale::setDefault(QLocale::c());
}

THistory& TestStatistics::History()
{
    // Opened on first use and not in init, so that a test can first put something else at the
    // path, as the tests of an unavailable and a damaged history do.
    if (Store->Status().State == THistoryStatus::TState::NotOpened)
        Store->Open();
    return *Store;
}

THistoryThread& TestStatistics::Thread()
{
    // Made once per test and shared by its windows, so what the thread has already reported to one
    // window is not new to the next.
    if (!Reader)
        Reader = std::make_unique<THistoryThread>(Store->Path());
    return *Reader;
}

void TestStatistics::summariesOfEachModeThatHasGames()
{
    int n = 0;
    using M = TPlayMode;
    // The computer's games first: the table still lists two people first.
    for (const auto& [kind, lost] : std::vector<std::pair<char, double>>{
             {'W', 0.03}, {'L', 0.05}, {'W', 0.04}, {'A', 0.2}, {'W', 0.05}, {'W', 0.045}, {'G', 0.043}})
        QVERIFY(History().Add(Stored(++n, M::ComputerMaster, kind, lost)));
    // A mode whose only game was abandoned still gets its row, with no finished games and dashes
    // where a share or a mean would need at least one.
    QVERIFY(History().Add(Stored(++n, M::ComputerNovice, 'A')));
    for (char kind : {'W', 'W', 'L'})
        QVERIFY(History().Add(Stored(++n, M::TwoPeople, kind)));

    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    const QTableWidget* table = window.SummaryTable;
    QCOMPARE(table->accessibleName(), QStringLiteral("Статистика"));
    QCOMPARE(Headers(table), (QStringList{"Режим", "Партий", "Побед Игрока", "Побед Партнера", "Брошено",
                                          "Доля побед Игрока", "Лучшая серия Игрока", "Потеряно за партию"}));
    // Three rows for four modes: the Amateur has no games here and is left out.
    QCOMPARE(table->rowCount(), 3);
    // The range beside the share is the 95 % Wilson interval: 2 wins of 3 give 21 to 94 %, and the
    // 4 of 6 below give the narrower 30 to 90 %.
    QCOMPARE(RowTexts(table, 0), (QStringList{"Два игрока", "3", "2", "1", "0", "67 % (21–94 %)", "2", "—"}));
    QCOMPARE(RowTexts(table, 1), (QStringList{"Компьютер — Новичок", "0", "0", "0", "1", "—", "0", "—"}));
    // Won 4 of 6 with a run of three; the left game's loss is not in the mean.
    QCOMPARE(RowTexts(table, 2),
             (QStringList{"Компьютер — Мастер", "6", "4", "2", "1", "67 % (30–90 %)", "3", "4,3 %"}));

    // The chart: the Master's finished games, oldest first.
    QCOMPARE(window.LossChart->accessibleName(), QStringLiteral("График потерь"));
    QCOMPARE(window.LossChart->Losses(), (std::vector<double>{0.03, 0.05, 0.04, 0.05, 0.045, 0.043}));
    // At the second point the average covers only the games so far: (0.03 + 0.05) / 2 = 0.04.
    QCOMPARE(window.LossChart->MovingAverage().at(1), 0.04);
}

void TestStatistics::newestGamesFirstAndOpenedForReview_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("Enter") << true;
    QTest::newRow("double-click") << false;
}

void TestStatistics::newestGamesFirstAndOpenedForReview()
{
    QFETCH(bool, byKeyboard);
    const std::vector<TStoredGame> games{Stored(1, TPlayMode::TwoPeople, 'W'), Stored(2, TPlayMode::ComputerAmateur, 'L'),
                                         Stored(3, TPlayMode::ComputerNovice, 'A')};
    for (const TStoredGame& game : games)
        QVERIFY(History().Add(game));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    QTableView* table = window.GamesTable;
    QCOMPARE(table->accessibleName(), QStringLiteral("Партии"));
    QCOMPARE(Rows(table), 3);
    // The time is stored in UTC but shown in local time, so the expected text is converted in the
    // same way and holds in any time zone of the machine.
    const auto when = [](const TStoredGame& g) { return QLocale().toString(g.Ended.toLocalTime(), QLocale::ShortFormat); };
    QCOMPARE(RowTexts(table, 0), (QStringList{when(games[2]), "Компьютер — Новичок", "брошена", "0 : 0"}));
    QCOMPARE(RowTexts(table, 1), (QStringList{when(games[1]), "Компьютер — Любитель", "победа Партнера", "80 : 122"}));
    QCOMPARE(RowTexts(table, 2), (QStringList{when(games[0]), "Два игрока", "победа Игрока", "120 : 87"}));

    std::vector<std::pair<TGameRecord, QString>> wanted;
    connect(&window, &TStatisticsWindow::ReviewWanted, this,
            [&](const TGameRecord& record, const QString& label) { wanted.emplace_back(record, label); });
    if (byKeyboard) {
        table->setFocus();
        // Row 1 is the middle game, number 2. It is neither the newest nor the current row by
        // default, so opening the wrong row would be noticed.
        table->setCurrentIndex(table->model()->index(1, 0));
        QTest::keyClick(table, Qt::Key_Return);
    } else {
        const QPoint at = table->visualRect(table->model()->index(1, 2)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(wanted.size(), std::size_t(0)); // a click only selects
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }
    // Exactly one signal: a double-click also contains a plain click, and neither path may open
    // the review twice.
    QCOMPARE(wanted.size(), std::size_t(1));
    QCOMPARE(wanted.front().first, games[1].Record);
    QCOMPARE(wanted.front().second, when(games[1]) + QStringLiteral(", Компьютер — Любитель, победа Партнера"));
}

void TestStatistics::everyGameIsReachedByScrolling_data()
{
    QTest::addColumn<int>("games");
    // The sizes lie around the borders of a page, where a paged reader could lose or repeat a
    // game: less than one, exactly one, one more, and a last page that is only partly filled.
    QTest::newRow("fewer than a page") << 3;
    QTest::newRow("a page") << TGamesModel::Page;
    QTest::newRow("a page and one") << TGamesModel::Page + 1;
    QTest::newRow("two pages and more") << 2 * TGamesModel::Page + 130;
}

void TestStatistics::everyGameIsReachedByScrolling()
{
    QFETCH(int, games);
    // Every third game goes to the Partner and the loss runs from 0 to 0.06, so that neighbouring
    // games differ. None is abandoned, which lets the finished count below equal the number of
    // games.
    for (int i = 1; i <= games; ++i)
        QVERIFY(History().Add(Stored(i, TPlayMode::ComputerMaster, i % 3 ? 'W' : 'L', 0.01 * (i % 7))));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    QTableView* table = window.GamesTable;
    // Every game has its row from the start, each read as it comes in view.
    QCOMPARE(Rows(table), games);
    // The newest game has the highest number, so row 0 holds number games, and the last row holds
    // number 1.
    QCOMPARE(window.ShownGame(0)->Record.Number(), games);
    // One Ctrl+End, as a person would press it, reaches the oldest.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(table->currentIndex().row(), games - 1);
    QTRY_VERIFY(window.ShownGame(games - 1));
    QCOMPARE(window.ShownGame(games - 1)->Record.Number(), 1);
    // Walks the list from newest to oldest. Row r must hold number games - r, so with 3 games the
    // rows hold 3, 2 and 1; a gap or a repeat anywhere would shift the rest.
    for (int row = 0; row < games; ++row) {
        QTRY_VERIFY(window.ShownGame(row));
        QCOMPARE(window.ShownGame(row)->Record.Number(), games - row);
    }
    // An empty note means that no game was left out as unreadable.
    QVERIFY(window.GamesNote->text().isEmpty());
    // The list has no limit, but the chart takes at most ChartGames games, so the expected size is
    // the smaller of the two.
    QCOMPARE(window.LossChart->Losses().size(), std::size_t(std::min<int>(games, TStatisticsWindow::ChartGames)));
    QCOMPARE(window.SummaryTable->item(0, 1)->text(), QString::number(games));
}

void TestStatistics::resultSaysHowTheGameEnded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("score");
    QTest::newRow("the Player wins") << "W" << "победа Игрока" << "120 : 87";
    QTest::newRow("the Partner wins") << "L" << "победа Партнера" << "80 : 122";
    QTest::newRow("the Player gives up") << "G" << "сдался Игрок" << "0 : 0";
    // Lower-case "g" is known only to the test below and not to Stored, which has no kind for the
    // Partner giving up.
    QTest::newRow("the Partner gives up") << "g" << "сдался Партнер" << "0 : 0";
    QTest::newRow("left after a throw") << "A" << "брошена" << "0 : 0";
}

void TestStatistics::resultSaysHowTheGameEnded()
{
    QFETCH(QString, kind);
    QFETCH(QString, result);
    QFETCH(QString, score);
    // For "g" any valid kind will do here, because only the time and the mode are kept. The record
    // is replaced by one that the Partner starts, so that both the throw and the giving up are
    // his.
    TStoredGame game = Stored(1, TPlayMode::TwoPeople, kind == QLatin1String("g") ? 'A' : kind.at(0).toLatin1());
    if (kind == QLatin1String("g")) {
        game.Record = TGameRecord(1, TSide::Partner, FinishScores);
        game.Record.AddThrow(4);
        game.Record.AddGiveUp(TSide::Partner);
    }
    QVERIFY(History().Add(game));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    QCOMPARE(Rows(window.GamesTable), 1);
    // The first two columns, time and mode, are skipped; only the result and the score depend on
    // the kind.
    QCOMPARE(RowTexts(window.GamesTable, 0).mid(2), (QStringList{result, score}));
}

void TestStatistics::gameColumnsFitTheirContents()
{
    QVERIFY(History().Add(Stored(1, TPlayMode::ComputerAmateur, 'L')));
    QVERIFY(History().Add(Stored(2, TPlayMode::TwoPeople, 'W')));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    const QTableView* table = window.GamesTable;
    const QHeaderView* header = table->horizontalHeader();
    int used = 0;
    for (int column = 0; column < header->count(); ++column) {
        // Called through the base class because QTableView makes sizeHintForColumn protected. The
        // call is virtual, so it is still the table's own measure. The wider of contents and
        // header decides.
        const int fit = std::max(static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column),
                                 header->sectionSizeHint(column));
        QCOMPARE(table->columnWidth(column), fit);
        used += fit;
    }
    // The window is wider than the columns: the room is left over, not given to one.
    QVERIFY(table->viewport()->width() > used);
}

// Narrower than its columns, the summary scrolls sideways, and its scroll
// bar takes no room from its rows.
void TestStatistics::theSummaryStaysWholeInANarrowWindow()
{
    QVERIFY(History().Add(Stored(1, TPlayMode::ComputerAmateur, 'L')));
    QVERIFY(History().Add(Stored(2, TPlayMode::TwoPeople, 'W')));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    const QTableWidget* table = window.SummaryTable;
    const int rows = table->rowHeight(0) + table->rowHeight(1);
    // First the width as opened, then one too narrow for the columns. The viewport excludes the
    // scroll bar, so its height would drop below the two rows if the bar took its room from them.
    for (const int width : {window.width(), 300}) {
        window.resize(width, window.height());
        QTRY_COMPARE(window.width(), width);
        // Lets the layout and the scroll bars settle after the resize before the height is
        // measured.
        QCoreApplication::processEvents();
        QVERIFY2(table->viewport()->height() >= rows,
                 qPrintable(QStringLiteral("%1 wide: %2 of %3").arg(width).arg(table->viewport()->height()).arg(rows)));
    }
    // Shows that 300 was narrow enough to need the bar; without this the height check could pass
    // without testing anything.
    QVERIFY(table->horizontalScrollBar()->isVisible());
}

void TestStatistics::lossScaleHasRoundSteps_data()
{
    QTest::addColumn<std::vector<double>>("losses");
    QTest::addColumn<QStringList>("labels");
    // The scale never ends below 5 %: a highest loss of 3,2 % would fit under 4 %, yet the labels
    // go on to 5 %.
    QTest::newRow("under 5 %") << std::vector<double>{0.01, 0.032} << QStringList{"0 %", "1 %", "2 %", "3 %", "4 %", "5 %"};
    QTest::newRow("exactly 5 %") << std::vector<double>{0.05} << QStringList{"0 %", "1 %", "2 %", "3 %", "4 %", "5 %"};
    // From here the step grows with the highest loss, and the top is the next whole step: 13,8 %
    // ends at 15 and 20,1 % at 25 in steps of 5, while 55 % ends at 60 in steps of 20.
    QTest::newRow("13,8 %") << std::vector<double>{0.02, 0.138} << QStringList{"0 %", "5 %", "10 %", "15 %"};
    QTest::newRow("just over 20 %") << std::vector<double>{0.201} << QStringList{"0 %", "5 %", "10 %", "15 %", "20 %", "25 %"};
    QTest::newRow("55 %") << std::vector<double>{0.55} << QStringList{"0 %", "20 %", "40 %", "60 %"};
    QTest::newRow("the whole chance") << std::vector<double>{1.0} << QStringList{"0 %", "20 %", "40 %", "60 %", "80 %", "100 %"};
}

void TestStatistics::lossScaleHasRoundSteps()
{
    QFETCH(std::vector<double>, losses);
    QFETCH(QStringList, labels);
    int n = 0;
    for (const double lost : losses)
        QVERIFY(History().Add(Stored(++n, TPlayMode::ComputerMaster, 'W', lost)));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    // The chart must hold the losses exactly as stored and oldest first; the labels are then
    // derived from the largest of them.
    QCOMPARE(window.LossChart->Losses(), losses);
    QCOMPARE(window.LossChart->ScaleLabels(), labels);
}

void TestStatistics::absurdValuesAreLeftOutAndCounted_data()
{
    QTest::addColumn<QString>("change");
    // Each value is put into an UPDATE as it stands. SQLite reads 1e999 as infinity, and its
    // columns also accept text where a number is expected, so such rows can really exist in a
    // file.
    QTest::newRow("chance lost infinite") << "player_lost = 1e999";
    QTest::newRow("chance lost as large as a number goes") << "player_lost = 1e308";
    QTest::newRow("chance lost below nothing") << "player_lost = -1.75";
    QTest::newRow("a figure that is text") << "player_lost = 'много'";
    QTest::newRow("a won game with no winner") << "winner = NULL";
    // Game 2 is won by the Player at 120 : 87, so this row is sound by itself but contradicts its
    // own moves.
    QTest::newRow("a winner the moves do not make") << "winner = 1";
    QTest::newRow("the Partner's chance lost beyond every move") << "partner_lost = 1000";
    QTest::newRow("luck infinite") << "player_luck = -1e999";
    QTest::newRow("the Partner's luck that is text") << "partner_luck = 'x'";
    QTest::newRow("moves that cannot be read") << "moves = 'xyz'";
}

// A row is read whole or not at all: the summaries, the chart and the list
// agree on every game, and the window says how many it left out.
void TestStatistics::absurdValuesAreLeftOutAndCounted()
{
    QFETCH(QString, change);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(History().Add(Stored(i, TPlayMode::ComputerMaster, 'W', 0.01 * i)));
    {
        // The store has no way to write such values, so a second connection changes the file
        // directly. The block ends the query and the connection object before removeDatabase,
        // which Qt requires to be called with neither still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by hand"));
        db.setDatabaseName(History().Path());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("UPDATE game SET %1 WHERE number = 2").arg(change)), qPrintable(q.lastError().text()));
        // An UPDATE that matches no row also succeeds, so the count proves that game 2 was
        // changed.
        QCOMPARE(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by hand"));

    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    QCOMPARE(window.SummaryTable->rowCount(), 1);
    // Only games 1 and 3 remain: 2 wins of 2, and a mean loss of (0.01 + 0.03) / 2 = 2,0 %. Had
    // the bad row counted for the wins alone, the first figures would be 3.
    QCOMPARE(RowTexts(window.SummaryTable, 0),
             (QStringList{"Компьютер — Мастер", "2", "2", "0", "0", "100 % (34–100 %)", "2", "2,0 %"}));
    QCOMPARE(Rows(window.GamesTable), 2);
    QCOMPARE(window.ShownGame(0)->Record.Number(), 3);
    QCOMPARE(window.ShownGame(1)->Record.Number(), 1);
    QCOMPARE(window.LossChart->Losses(), (std::vector<double>{0.01, 0.03}));
    QVERIFY(window.GamesNote->isVisible());
    QCOMPARE(window.GamesNote->text(),
             QStringLiteral("1 партия не читается (в файле неверные значения): она не показана и не учтена."));
}

void TestStatistics::clearingAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes clears") << true;
    QTest::newRow("no keeps") << false;
}

void TestStatistics::clearingAsksFirst()
{
    QFETCH(bool, yes);
    QVERIFY(History().Add(Stored(1, TPlayMode::TwoPeople, 'W')));
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    QCOMPARE(window.ClearButton->text(), QStringLiteral("Очистить историю…"));
    // Has to exist before the click, because the question opens during the click and waits there
    // for its answer. The text it keeps proves that the question was asked.
    TBoxAnswer answer(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(window.ClearButton, Qt::LeftButton);
    QVERIFY(!answer.Text.isEmpty());
    // The clearing is done on the history's thread, so first that thread finishes its work and
    // then the window takes the new answer. Checked earlier, the tables could still show the old
    // game.
    QVERIFY(Thread().Settle(std::chrono::seconds(10)));
    QTRY_VERIFY(window.Answered());
    QCOMPARE(window.SummaryTable->rowCount(), yes ? 0 : 1);
    QCOMPARE(Rows(window.GamesTable), yes ? 0 : 1);
    // A fresh store reads the file itself, so the result does not rest on what the window or the
    // first store remembers.
    THistory again(History().Path());
    QCOMPARE(again.Tally().Count(), yes ? 0 : 1);
}

void TestStatistics::anUnavailableHistorySaysWhy()
{
    // A folder is made where the file should be, before History() is first called, so that opening
    // cannot succeed.
    QVERIFY(QDir().mkpath(Store->Path()));
    QVERIFY(!History().Open());
    TStatisticsWindow window(Thread());
    // There are no rows to wait for here; the history's answer that it is unavailable is enough.
    QVERIFY(ShowFilled(window));
    QVERIFY(window.MessageLabel->isVisible());
    QCOMPARE(window.MessageLabel->text(), QStringLiteral("История игр недоступна: ") + History().Status().Problem);
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("находится папка")));
    QVERIFY(!window.ClearButton->isEnabled());
    QCOMPARE(window.SummaryTable->rowCount(), 0);
}

void TestStatistics::aDamagedFileIsToldOnce()
{
    // Written without calling History(), so the window's thread is the first to open the file.
    // 4096 letters have no SQLite header, so it cannot pass for a database.
    QFile file(Store->Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    TStatisticsWindow window(Thread());
    QVERIFY(ShowFilled(window));
    QVERIFY(window.MessageLabel->isVisible());
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("повреждён")));
    // The damaged file is not deleted but kept in the same folder under a new name, and the
    // message must give that full path so that the user can find it.
    const QStringList aside = QDir(Dir->path()).entryList({QStringLiteral("history.sqlite.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(window.MessageLabel->text().contains(QDir::toNativeSeparators(Dir->filePath(aside.front()))));
    // It stays while the window is open, and is not told again.
    window.Reload();
    QTRY_VERIFY(window.Answered());
    QVERIFY(window.MessageLabel->isVisible());
    // Hiding ends the one showing that the message belongs to. The same window shown again, and a
    // second window on the same thread, must both come up without it.
    window.hide();
    QVERIFY(ShowFilled(window));
    QVERIFY(!window.MessageLabel->isVisible());
    TStatisticsWindow second(Thread());
    QVERIFY(ShowFilled(second));
    QVERIFY(second.MessageLabel->text().isEmpty());
}

void TestStatistics::openedFromTheGameMenu()
{
    TMainForm& form = MakeForm();
    QVERIFY(ShowActive(form));
    QStringList order;
    for (QAction* action : form.N1->actions())
        order << (action->menu() ? action->menu()->objectName() : action->objectName());
    QCOMPARE(order, (QStringList{"NewGameItem", "ComputerPartnerItem", "StrengthMenu", "ParametersItem", "ReviewItem",
                                 "StatisticsItem", "StrategyItem", "PracticeItem", "N3", "GameExitItem"}));
    QCOMPARE(form.StatisticsItem->text(), QStringLiteral("Статистика"));
    QCOMPARE(form.StatisticsItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    // A game given up is there when the window opens.
    form.CurrentGame.Dice.ScriptThrows({2, 5});
    form.NewGameItem->trigger();
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
    TStatisticsWindow* window = form.StatisticsWindow();
    QVERIFY(window);
    QVERIFY(ShowFilled(*window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Статистика"));
    // The window must not block the game: the rest of the test goes on playing in the main form
    // while it stays open.
    QVERIFY(!window->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // The game is written once it is reviewed, and the window shows it then.
    QTRY_COMPARE(Rows(window->GamesTable), 1);
    QTRY_COMPARE(RowTexts(window->GamesTable, 0).at(2), QStringLiteral("сдался Игрок"));

    // The next game's end shows at once; a second command raises the same window.
    form.activateWindow();
    QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    // The table may be empty while it is refilled, and item(0, 1) would then be null, so the row
    // count is asked first. Column 1 holds the finished games.
    QTRY_COMPARE(window->SummaryTable->rowCount() ? window->SummaryTable->item(0, 1)->text() : QString(),
                 QStringLiteral("2"));
    form.StatisticsItem->trigger();
    QCOMPARE(form.StatisticsWindow(), window);
    QVERIFY(window->isVisible());
}

void TestStatistics::closedByEscOrItsButton_data()
{
    // The name is looked up with findChild, so it has to be the object name of the control in the
    // window.
    QTest::addColumn<QString>("focus"); // the control with the keyboard
    QTest::addColumn<int>("key");       // 0: a click on Закрыть
    QTest::newRow("Esc in the games list") << "GamesTable" << int(Qt::Key_Escape);
    QTest::newRow("Esc in the summary") << "SummaryTable" << int(Qt::Key_Escape);
    QTest::newRow("Esc on Очистить историю…") << "ClearButton" << int(Qt::Key_Escape);
    QTest::newRow("Esc on Закрыть") << "CloseButton" << int(Qt::Key_Escape);
    QTest::newRow("Space on Закрыть") << "CloseButton" << int(Qt::Key_Space);
    QTest::newRow("a click on Закрыть") << "CloseButton" << 0;
}

// Esc closes the statistics as it closes the review, and so does its
// button; neither moves the game.
void TestStatistics::closedByEscOrItsButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    TMainForm& form = MakeForm();
    QVERIFY(ShowActive(form));
    form.CurrentGame.Dice.ScriptThrows({2, 5});
    QTest::mouseClick(form.Step, Qt::LeftButton);
    QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    // Taken after the game is given up and before the window opens, so that any change found later
    // comes from the closing key or click.
    const bool partner = form.CurrentGame.PartnerActive;
    const int games = form.CurrentGame.GetGameCount();

    form.StatisticsItem->trigger();
    TStatisticsWindow* window = form.StatisticsWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(ShowFilled(*window));
    QCOMPARE(window->CloseButton->text(), QStringLiteral("Закрыть"));
    QVERIFY(window->CloseButton->isEnabled());
    QVERIFY(Rows(window->GamesTable) >= 1); // the game given up, and any of the rows before
    auto* control = window->findChild<QWidget*>(focus);
    QVERIFY(control);
    control->setFocus();
    // Focus arrives only once the window system has made the window active, so it is waited for; a
    // key sent too early would not test this control.
    QTRY_COMPARE(QApplication::focusWidget(), control);

    if (key)
        QTest::keyClick(control, static_cast<Qt::Key>(key));
    else
        QTest::mouseClick(window->CloseButton, Qt::LeftButton);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(form.isVisible());
    QCOMPARE(form.CurrentGame.PartnerActive, partner);
    QCOMPARE(form.CurrentGame.GetGameCount(), games);
    // The new game still has no moves, so the key that closed the window did not also act as a
    // throw in the main form.
    QCOMPARE(form.CurrentGame.Records().back().MoveCount(), std::size_t(0));
    QVERIFY(Table->Log.Records.isEmpty());
    // It opens again as it was.
    form.StatisticsItem->trigger();
    QVERIFY(window->isVisible());
}

ZERADEZA_TEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
