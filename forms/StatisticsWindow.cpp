#include "StatisticsWindow.h"

#include "PercentNumber.h"
#include "SideWindowKeys.h"
#include "WinRate.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <array>

namespace {

constexpr std::array ComputerModes {TPlayMode::ComputerNovice, TPlayMode::ComputerAmateur, TPlayMode::ComputerMaster};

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

void Prepare(QTableView* table)
{
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
}

} // namespace

TStatisticsWindow::TStatisticsWindow(THistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), History(history),
      Games(history, {tr("Когда"), tr("Режим"), tr("Итог"), tr("Счет")})
{
    setupUi(this);
    const QStringList summaryHeaders {tr("Режим"), tr("Партий"), tr("Побед Игрока"), tr("Побед Партнера"),
                                      tr("Брошено"), tr("Доля побед Игрока"), tr("Лучшая серия Игрока"),
                                      tr("Потеряно за партию")};
    SummaryTable->setColumnCount(static_cast<int>(summaryHeaders.size()));
    SummaryTable->setHorizontalHeaderLabels(summaryHeaders);
    Prepare(SummaryTable);
    GamesTable->setModel(&Games);
    Prepare(GamesTable);
    connect(&Games, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        WidenGameColumns(first, last);
        ShowUnreadable();
    });
    // Not `activated`: where a style activates on a single click, a click
    // must only select.
    connect(GamesTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenGame(index.row()); });
    GamesTable->installEventFilter(this);
    connect(ClearButton, &QPushButton::clicked, this, &TStatisticsWindow::ClearClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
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
    if (record.Outcome() == TOutcome::GivenUp)
        return *winner == TSide::Player ? tr("сдался Партнер") : tr("сдался Игрок");
    return *winner == TSide::Player ? tr("победа Игрока") : tr("победа Партнера");
}

void TStatisticsWindow::Reload()
{
    UnreadableRows = History.Unreadable();
    ShowSummaries();
    ShowChart();
    ShowGames();
    ShowMessages();
    ShowUnreadable();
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
            share = tr("%1 % (%2–%3 %)")
                        .arg(PercentNumber(rate.Share, 0), PercentNumber(rate.Low, 0), PercentNumber(rate.High, 0));
        }
        const QString lost =
            s.MeanPlayerLost ? tr("%1 %").arg(PercentNumber(*s.MeanPlayerLost, 1)) : QStringLiteral("—");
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
    Games.Reload();
    GamesTable->resizeColumnsToContents();
    if (Games.rowCount() > 0)
        GamesTable->setCurrentIndex(Games.index(0, 0));
}

void TStatisticsWindow::WidenGameColumns(int first, int last)
{
    // Only the rows just read are measured: measuring every row on each page
    // would cost more and more as the list grows.
    for (int column = 0; column < Games.columnCount(); ++column) {
        int width = GamesTable->columnWidth(column);
        for (int row = first; row <= last; ++row)
            width = std::max(width, GamesTable->sizeHintForIndex(Games.index(row, column)).width());
        if (width > GamesTable->columnWidth(column))
            GamesTable->setColumnWidth(column, width);
    }
}

void TStatisticsWindow::ShowUnreadable()
{
    const qint64 unreadable = UnreadableRows + Games.Unreadable();
    GamesNote->setText(unreadable > 0
                           ? tr("Партий, которые не читаются (в файле неверные значения), не показано и не учтено: %1.")
                                 .arg(QLocale().toString(unreadable))
                           : QString());
}

void TStatisticsWindow::ShowMessages()
{
    QStringList lines;
    const THistoryStatus status = History.Status();
    if (status.State == THistoryStatus::TState::Unavailable)
        lines << tr("История игр недоступна: %1").arg(status.Problem);
    else if (status.ReadOnly)
        lines << tr("Файл истории игр «%1» можно только читать: новые партии в нём не сохраняются.")
                     .arg(QDir::toNativeSeparators(History.Path()));
    else if (!status.Problem.isEmpty())
        lines << status.Problem;
    if (const QString notice = History.TakeNotice(); !notice.isEmpty())
        lines << notice;
    MessageLabel->setText(lines.join(QLatin1Char('\n')));
    MessageLabel->setVisible(!lines.isEmpty());
    ClearButton->setEnabled(status.State == THistoryStatus::TState::Ready && !status.ReadOnly);
}

QString TStatisticsWindow::RowLabel(const TStoredGame& game) const
{
    return tr("%1, %2, %3").arg(QLocale().toString(game.Ended.toLocalTime(), QLocale::ShortFormat),
                                ModeName(game.Mode), ResultText(game.Record));
}

void TStatisticsWindow::OpenGame(int row)
{
    if (row < 0 || row >= Games.rowCount())
        return;
    const TStoredGame& game = Games.Game(row);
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

// Esc closes the window as it closes the review; the tables pass it on.
void TStatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    if (!TakeSideWindowKey(*this, *event))
        QWidget::keyPressEvent(event);
}

void TStatisticsWindow::ClearClick()
{
    const auto answer = QMessageBox::question(this, tr("Статистика"),
                                              tr("Забыть все сыгранные партии? Вернуть их будет нельзя."),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (History.Clear())
        emit Cleared();
    Reload();
}
