#include "GameKeeper.h"
#include "History.h"
#include "MainForm.h"
#include "StatisticsWindow.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>

#include <functional>
#include <optional>

namespace {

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
        game.Record.AddArranged({114, 87, 0, TSide::Player});
        game.Record.AddThrow(6);
        break;
    case 'L':
        game.Record.AddArranged({80, 117, 0, TSide::Partner});
        game.Record.AddThrow(5);
        break;
    case 'G':
        game.Record.AddThrow(4);
        game.Record.AddGiveUp(TSide::Player);
        break;
    default:
        game.Record.AddThrow(3);
        game.Record.Abandon();
        break;
    }
    game.PlayerLost = lost;
    return game;
}

QStringList RowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

QStringList Headers(const QTableWidget* table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

// Presses a button of the next real message box and remembers its text.
class TBoxAnswer : public QObject
{
public:
    explicit TBoxAnswer(QMessageBox::StandardButton button)
    {
        connect(&Timer, &QTimer::timeout, this, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            Timer.stop();
            Text = box->text();
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
        Timer.start(10);
    }
    QString Text;

private:
    QTimer Timer;
};

} // namespace

// The statistics window over a history filled by hand, and opened from the game.
class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void summariesOfEachModeThatHasGames();
    void newestGamesFirstAndOpenedForReview_data();
    void newestGamesFirstAndOpenedForReview();
    void onlyAPageOfGamesIsListed();
    void clearingAsksFirst_data();
    void clearingAsksFirst();
    void anUnavailableHistorySaysWhy();
    void aDamagedFileIsToldOnce();
    void openedFromTheGameMenu();

private:
    THistory& History();
    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<THistory> Store;
};

void TestStatistics::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Dir = std::make_unique<QTemporaryDir>();
    Store = std::make_unique<THistory>(Dir->filePath(QStringLiteral("history.sqlite")));
}

void TestStatistics::cleanup()
{
    Store.reset();
    Dir.reset();
    QLocale::setDefault(QLocale::c());
}

THistory& TestStatistics::History()
{
    if (Store->Status().State == THistoryStatus::TState::NotOpened)
        Store->Open();
    return *Store;
}

void TestStatistics::summariesOfEachModeThatHasGames()
{
    int n = 0;
    using M = TPlayMode;
    // The computer's games first: the table still lists two people first.
    for (const auto& [kind, lost] : std::vector<std::pair<char, double>>{
             {'W', 0.03}, {'L', 0.05}, {'W', 0.04}, {'A', 0.2}, {'W', 0.05}, {'W', 0.045}, {'G', 0.043}})
        QVERIFY(History().Add(Stored(++n, M::ComputerMaster, kind, lost)));
    QVERIFY(History().Add(Stored(++n, M::ComputerNovice, 'A')));
    for (char kind : {'W', 'W', 'L'})
        QVERIFY(History().Add(Stored(++n, M::TwoPeople, kind)));

    TStatisticsWindow window(History());
    const QTableWidget* table = window.SummaryTable;
    QCOMPARE(table->accessibleName(), QStringLiteral("Статистика"));
    QCOMPARE(Headers(table), (QStringList{"Режим", "Партий", "Побед Игрока", "Побед Партнера", "Брошено",
                                          "Доля побед Игрока", "Лучшая серия Игрока", "Потеряно за партию"}));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(RowTexts(table, 0), (QStringList{"Два игрока", "3", "2", "1", "0", "67 % (21–94 %)", "2", "—"}));
    QCOMPARE(RowTexts(table, 1), (QStringList{"Компьютер — Новичок", "0", "0", "0", "1", "—", "0", "—"}));
    // Won 4 of 6 with a run of three; the left game's loss is not in the mean.
    QCOMPARE(RowTexts(table, 2),
             (QStringList{"Компьютер — Мастер", "6", "4", "2", "1", "67 % (30–90 %)", "3", "4,3 %"}));

    // The chart: the Master's finished games, oldest first.
    QCOMPARE(window.LossChart->accessibleName(), QStringLiteral("График потерь"));
    QCOMPARE(window.LossChart->Losses(), (std::vector<double>{0.03, 0.05, 0.04, 0.05, 0.045, 0.043}));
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
    TStatisticsWindow window(History());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget* table = window.GamesTable;
    QCOMPARE(table->accessibleName(), QStringLiteral("Партии"));
    QCOMPARE(table->rowCount(), 3);
    const auto when = [](const TStoredGame& g) { return QLocale().toString(g.Ended.toLocalTime(), QLocale::ShortFormat); };
    QCOMPARE(RowTexts(table, 0), (QStringList{when(games[2]), "Компьютер — Новичок", "брошена", "0 : 0"}));
    QCOMPARE(RowTexts(table, 1), (QStringList{when(games[1]), "Компьютер — Любитель", "победа Партнера", "80 : 122"}));
    QCOMPARE(RowTexts(table, 2), (QStringList{when(games[0]), "Два игрока", "победа Игрока", "120 : 87"}));

    std::vector<std::pair<TGameRecord, QString>> wanted;
    connect(&window, &TStatisticsWindow::ReviewWanted, this,
            [&](const TGameRecord& record, const QString& label) { wanted.emplace_back(record, label); });
    if (byKeyboard) {
        table->setFocus();
        table->setCurrentCell(1, 0);
        QTest::keyClick(table, Qt::Key_Return);
    } else {
        const QPoint at = table->visualItemRect(table->item(1, 2)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(wanted.size(), std::size_t(0)); // a click only selects
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(wanted.size(), std::size_t(1));
    QCOMPARE(wanted.front().first, games[1].Record);
    QCOMPARE(wanted.front().second, when(games[1]) + QStringLiteral(", Компьютер — Любитель, победа Партнера"));
}

void TestStatistics::onlyAPageOfGamesIsListed()
{
    for (int i = 1; i <= TStatisticsWindow::GamesShown + 30; ++i)
        QVERIFY(History().Add(Stored(i, TPlayMode::ComputerMaster, i % 3 ? 'W' : 'L', 0.01 * (i % 7))));
    TStatisticsWindow window(History());
    QCOMPARE(window.GamesTable->rowCount(), TStatisticsWindow::GamesShown);
    QCOMPARE(window.ShownGame(0).Record.Number(), TStatisticsWindow::GamesShown + 30);
    QCOMPARE(window.LossChart->Losses().size(), std::size_t(TStatisticsWindow::ChartGames));
    QCOMPARE(window.SummaryTable->item(0, 1)->text(), QStringLiteral("230"));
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
    TStatisticsWindow window(History());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.ClearButton->text(), QStringLiteral("Очистить историю…"));
    TBoxAnswer answer(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(window.ClearButton, Qt::LeftButton);
    QVERIFY(!answer.Text.isEmpty());
    QCOMPARE(window.SummaryTable->rowCount(), yes ? 0 : 1);
    QCOMPARE(window.GamesTable->rowCount(), yes ? 0 : 1);
    QCOMPARE(History().Recent(10).size(), yes ? std::size_t(0) : std::size_t(1));
}

void TestStatistics::anUnavailableHistorySaysWhy()
{
    QVERIFY(QDir().mkpath(Store->Path()));
    QVERIFY(!History().Open());
    TStatisticsWindow window(History());
    window.show();
    QVERIFY(window.MessageLabel->isVisible());
    QCOMPARE(window.MessageLabel->text(), QStringLiteral("История игр недоступна: ") + History().Status().Problem);
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("находится папка")));
    QVERIFY(!window.ClearButton->isEnabled());
    QCOMPARE(window.SummaryTable->rowCount(), 0);
}

void TestStatistics::aDamagedFileIsToldOnce()
{
    QFile file(Store->Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(History().Open());
    TStatisticsWindow window(History());
    window.show();
    QVERIFY(window.MessageLabel->isVisible());
    QVERIFY(window.MessageLabel->text().contains(QStringLiteral("повреждён")));
    QVERIFY(window.MessageLabel->text().contains(QDir::toNativeSeparators(History().Status().SetAside)));
    window.Reload();
    QVERIFY(!window.MessageLabel->isVisible());
    TStatisticsWindow second(History());
    QVERIFY(second.MessageLabel->text().isEmpty());
}

void TestStatistics::openedFromTheGameMenu()
{
    TTable table;
    TMainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList order;
    for (QAction* action : form.N1->actions())
        order << (action->menu() ? action->menu()->objectName() : action->objectName());
    QCOMPARE(order, (QStringList{"NewGameItem", "ComputerPartnerItem", "StrengthMenu", "ParametersItem", "ReviewItem",
                                 "StatisticsItem", "N3", "GameExitItem"}));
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
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Статистика"));
    QVERIFY(!window->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window->GamesTable->rowCount(), 1);
    QCOMPARE(window->GamesTable->item(0, 2)->text(), QStringLiteral("победа Партнера"));

    // The next game's end shows at once; a second command raises the same window.
    form.activateWindow();
    QTest::mouseClick(form.PartyBtn, Qt::LeftButton);
    QTRY_COMPARE(window->SummaryTable->rowCount() ? window->SummaryTable->item(0, 1)->text() : QString(),
                 QStringLiteral("2"));
    form.StatisticsItem->trigger();
    QCOMPARE(form.StatisticsWindow(), window);
    QVERIFY(window->isVisible());
}

ZERADEZA_TEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
