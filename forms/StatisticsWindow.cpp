#include "StatisticsWindow.h"

#include "WinRate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array ComputerModes {TPlayMode::ComputerNovice, TPlayMode::ComputerAmateur, TPlayMode::ComputerMaster};

// The points each side ended with: a winning throw's turn counts, a turn
// cut short by a give-up or by leaving does not.
QString FinalScore(const TGameRecord& record)
{
    const TPosition final = record.Final();
    const std::int32_t turn = record.Outcome() == TOutcome::Won ? final.Turn : 0;
    const std::int32_t player = final.PlayerBanked + (final.Holder == TSide::Player ? turn : 0);
    const std::int32_t partner = final.PartnerBanked + (final.Holder == TSide::Partner ? turn : 0);
    return QStringLiteral("%1 : %2").arg(player).arg(partner);
}

QString Percent(double share)
{
    return QString::number(qRound(100 * share));
}

// Words to the left, the columns from `figures` on to the right.
void SetRow(QTableWidget* table, int row, const QStringList& texts, int figures)
{
    for (int column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts.at(column));
        if (column >= figures)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
}

void Prepare(QTableWidget* table, const QStringList& headers)
{
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
}

} // namespace

TStatisticsWindow::TStatisticsWindow(THistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), History(history)
{
    setupUi(this);
    Prepare(SummaryTable, {tr("Режим"), tr("Партий"), tr("Побед Игрока"), tr("Побед Партнера"), tr("Брошено"),
                           tr("Доля побед Игрока"), tr("Лучшая серия Игрока"), tr("Потеряно за партию")});
    Prepare(GamesTable, {tr("Когда"), tr("Режим"), tr("Итог"), tr("Счет")});
    GamesTable->horizontalHeader()->setStretchLastSection(true);
    // Not `activated`: where a style activates on a single click, a click
    // must only select.
    connect(GamesTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenGame(index.row()); });
    GamesTable->installEventFilter(this);
    connect(ClearButton, &QPushButton::clicked, this, &TStatisticsWindow::ClearClick);
    Reload();
}

QString TStatisticsWindow::ModeName(TPlayMode mode)
{
    switch (mode) {
    case TPlayMode::TwoPeople:
        return tr("Два игрока");
    case TPlayMode::ComputerNovice:
        return tr("Компьютер — Новичок");
    case TPlayMode::ComputerAmateur:
        return tr("Компьютер — Любитель");
    default:
        return tr("Компьютер — Мастер");
    }
}

QString TStatisticsWindow::ResultText(const TGameRecord& record)
{
    const auto winner = record.Winner();
    if (!winner)
        return tr("брошена");
    return *winner == TSide::Player ? tr("победа Игрока") : tr("победа Партнера");
}

void TStatisticsWindow::Reload()
{
    ShowSummaries();
    ShowChart();
    ShowGames();
    ShowMessages();
}

void TStatisticsWindow::ShowSummaries()
{
    const std::vector<TModeSummary> summaries = History.Summaries();
    const QLocale locale;
    SummaryTable->setRowCount(static_cast<int>(summaries.size()));
    int row = 0;
    for (const TModeSummary& s : summaries) {
        QString share = QStringLiteral("—");
        if (s.Finished > 0) {
            const TWinRate rate = WinRate(s.PlayerWins, s.Finished);
            share = tr("%1 % (%2–%3 %)").arg(Percent(rate.Share), Percent(rate.Low), Percent(rate.High));
        }
        const QString lost = s.MeanPlayerLost ? QCoreApplication::translate("TReviewWindow", "%1 %").arg(locale.toString(100 * *s.MeanPlayerLost, 'f', 1))
                                              : QStringLiteral("—");
        SetRow(SummaryTable, row++,
               {ModeName(s.Mode), locale.toString(s.Finished), locale.toString(s.PlayerWins),
                locale.toString(s.PartnerWins), locale.toString(s.Abandoned), share,
                locale.toString(s.BestPlayerStreak), lost},
               1);
    }
    SummaryTable->resizeColumnsToContents();
    // The table is as tall as its rows: four at most.
    int height = SummaryTable->horizontalHeader()->sizeHint().height() + 2 * SummaryTable->frameWidth();
    for (int r = 0; r < SummaryTable->rowCount(); ++r)
        height += SummaryTable->rowHeight(r);
    SummaryTable->setFixedHeight(height + 2);
}

void TStatisticsWindow::ShowChart()
{
    // The newest finished and reviewed games, read a page at a time: games
    // left unfinished are few.
    std::vector<double> losses;
    constexpr int Page = 200;
    for (int offset = 0; losses.size() < ChartGames && offset < 20 * Page; offset += Page) {
        const std::vector<TStoredGame> page = History.Recent(Page, offset, ComputerModes);
        for (const TStoredGame& game : page)
            if (game.Record.Winner() && game.PlayerLost && losses.size() < ChartGames)
                losses.push_back(*game.PlayerLost);
        if (page.size() < Page)
            break;
    }
    std::reverse(losses.begin(), losses.end());
    LossChart->SetLosses(std::move(losses));
}

void TStatisticsWindow::ShowGames()
{
    Shown = History.Recent(GamesShown);
    const QLocale locale;
    GamesTable->setRowCount(static_cast<int>(Shown.size()));
    int row = 0;
    for (const TStoredGame& game : Shown) {
        SetRow(GamesTable, row++,
               {locale.toString(game.Ended.toLocalTime(), QLocale::ShortFormat), ModeName(game.Mode),
                ResultText(game.Record), FinalScore(game.Record)},
               3);
    }
    GamesTable->resizeColumnsToContents();
    if (!Shown.empty())
        GamesTable->setCurrentCell(0, 0);
    GamesNote->setText(Shown.size() == GamesShown ? tr("Показаны последние %1 партий.").arg(GamesShown) : QString());
}

void TStatisticsWindow::ShowMessages()
{
    QStringList lines;
    const THistoryStatus status = History.Status();
    if (status.State == THistoryStatus::TState::Unavailable)
        lines << tr("История игр недоступна: %1").arg(status.Problem);
    else if (!status.Problem.isEmpty())
        lines << status.Problem;
    if (const QString notice = History.TakeNotice(); !notice.isEmpty())
        lines << notice;
    MessageLabel->setText(lines.join(QLatin1Char('\n')));
    MessageLabel->setVisible(!lines.isEmpty());
    ClearButton->setEnabled(status.State == THistoryStatus::TState::Ready);
}

QString TStatisticsWindow::RowLabel(const TStoredGame& game) const
{
    return tr("%1, %2, %3").arg(QLocale().toString(game.Ended.toLocalTime(), QLocale::ShortFormat),
                                ModeName(game.Mode), ResultText(game.Record));
}

void TStatisticsWindow::OpenGame(int row)
{
    if (row < 0 || row >= static_cast<int>(Shown.size()))
        return;
    const TStoredGame& game = Shown[static_cast<std::size_t>(row)];
    emit ReviewWanted(game.Record, RowLabel(game));
}

bool TStatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GamesTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && GamesTable->currentIndex().isValid()) {
            OpenGame(GamesTable->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TStatisticsWindow::ClearClick()
{
    const auto answer = QMessageBox::question(this, tr("Статистика"),
                                              tr("Забыть все сыгранные партии? Вернуть их будет нельзя."),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    History.Clear();
    Reload();
}
