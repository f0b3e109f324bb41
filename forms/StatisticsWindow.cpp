#include "StatisticsWindow.h"

#include "Application.h"
#include "GameWords.h"
#include "HistoryThread.h"
#include "HistoryWords.h"
#include "PercentNumber.h"
#include "PracticeStore.h"
#include "SideWindowKeys.h"
#include "WinRate.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <limits>

namespace {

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

TStatisticsWindow::TFigures ReadFigures(THistory& history)
{
    TStatisticsWindow::TFigures figures;
    const TGameTally& tally = history.Tally();
    figures.Summaries = tally.Summaries();
    figures.Losses = tally.RecentLosses();
    figures.Count = tally.Count();
    figures.Unreadable = tally.UnreadableRows();
    figures.Generation = history.Generation();
    figures.Status = history.Status();
    figures.Notice = history.TakeNotice();
    figures.Path = history.Path();
    return figures;
}

} // namespace

TStatisticsWindow::TStatisticsWindow(THistoryThread& history, QWidget* parent)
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
    GamesTable->resizeColumnsToContents();
    connect(&Games, &TGamesModel::RowsRead, this, [this](int first, int last) {
        WidenGameColumns(first, last);
        if (WantedRow && *WantedRow >= first && *WantedRow <= last)
            OpenGame(*WantedRow);
    });
    connect(&Games, &QAbstractItemModel::modelReset, this, [this] { WantedRow.reset(); });
    // Not `activated`: where a style activates on a single click, a click
    // must only select.
    connect(GamesTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenGame(index.row()); });
    GamesTable->installEventFilter(this);
    SummaryTable->installEventFilter(this);
    connect(ClearButton, &QPushButton::clicked, this, &TStatisticsWindow::ClearClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    ClearButton->setEnabled(false);
}

void TStatisticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // What opening the file did to it is told while the window stays open.
    Notices.clear();
    Reload();
}

void TStatisticsWindow::Reload()
{
    if (!isVisible())
        return;
    Asking = true;
    History.Ask(this, ReadFigures, [this](const TFigures& figures) {
        TApplication::Guard([&] { Show(figures); });
    });
}

void TStatisticsWindow::Show(const TFigures& figures)
{
    Asking = false;
    ShowSummaries(figures.Summaries);
    LossChart->SetLosses(figures.Losses);
    const bool first = Games.rowCount() == 0;
    Games.SetCount(figures.Count, figures.Generation);
    if (first && Games.rowCount() > 0)
        GamesTable->setCurrentIndex(Games.index(0, 0));
    GamesNote->setText(figures.Unreadable > 0
                           ? tr("%Ln партий не читаются (в файле неверные значения): они не показаны и не учтены.",
                                nullptr, int(std::min<qint64>(figures.Unreadable, std::numeric_limits<int>::max())))
                           : QString());
    ShowMessages(figures);
}

void TStatisticsWindow::ShowSummaries(const std::vector<TModeSummary>& summaries)
{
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
               {TGameWords::Mode(s.Mode), locale.toString(s.Finished), locale.toString(s.PlayerWins),
                locale.toString(s.PartnerWins), locale.toString(s.Abandoned), share,
                locale.toString(s.BestPlayerStreak), lost},
               1);
    }
    SummaryTable->resizeColumnsToContents();
    FitSummaryHeight();
}

// The table is as tall as its rows, four at most, with room for its scroll
// bar while the window is narrower than its columns.
void TStatisticsWindow::FitSummaryHeight()
{
    const QHeaderView* header = SummaryTable->horizontalHeader();
    const int frame = 2 * SummaryTable->frameWidth();
    int height = header->sizeHint().height() + frame;
    for (int r = 0; r < SummaryTable->rowCount(); ++r)
        height += SummaryTable->rowHeight(r);
    if (header->length() > SummaryTable->width() - frame)
        height += SummaryTable->horizontalScrollBar()->sizeHint().height();
    SummaryTable->setFixedHeight(height + 2);
}

void TStatisticsWindow::WidenGameColumns(int first, int last)
{
    // Only the rows just read are measured: measuring every row on each page
    // would cost more and more as the list grows.
    // The grid's line beside a cell is the column's too.
    const int grid = GamesTable->showGrid() ? 1 : 0;
    for (int column = 0; column < Games.columnCount(); ++column) {
        int width = GamesTable->columnWidth(column);
        for (int row = first; row <= last; ++row)
            width = std::max(width, GamesTable->sizeHintForIndex(Games.index(row, column)).width() + grid);
        if (width > GamesTable->columnWidth(column))
            GamesTable->setColumnWidth(column, width);
    }
}

void TStatisticsWindow::ShowMessages(const TFigures& figures)
{
    QStringList lines;
    const THistoryStatus& status = figures.Status;
    if (status.State == THistoryStatus::TState::Unavailable)
        lines << tr("История игр недоступна: %1").arg(status.Problem);
    else if (status.ReadOnly)
        lines << THistoryWords::ReadOnly(figures.Path);
    else if (!status.Problem.isEmpty())
        lines << status.Problem;
    if (!figures.Notice.isEmpty())
        Notices << figures.Notice;
    lines << Notices;
    MessageLabel->setText(lines.join(QLatin1Char('\n')));
    MessageLabel->setVisible(!lines.isEmpty());
    ClearButton->setEnabled(status.State == THistoryStatus::TState::Ready && !status.ReadOnly);
}

QString TStatisticsWindow::RowLabel(const TStoredGame& game) const
{
    return tr("%1, %2, %3").arg(QLocale().toString(game.Ended.toLocalTime(), QLocale::ShortFormat),
                                TGameWords::Mode(game.Mode), TGameWords::Result(game.Record));
}

void TStatisticsWindow::OpenGame(int row)
{
    // A game still being read opens as soon as it is.
    WantedRow.reset();
    if (const TStoredGame* game = Games.Game(row))
        emit ReviewWanted(game->Record, RowLabel(*game));
    else if (row >= 0 && row < Games.rowCount())
        WantedRow = row;
}

bool TStatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SummaryTable && event->type() == QEvent::Resize)
        FitSummaryHeight();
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
    ClearButton->setEnabled(false);
    Asking = true;
    History.Ask(
        this,
        [](THistory& history) {
            // The practice is made of the games: it goes with them.
            return history.Clear() && TPracticeStore(history.Store()).Save({});
        },
        [this](bool cleared) {
            if (cleared)
                emit Cleared();
            Reload();
        });
}
