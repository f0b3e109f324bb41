#include "ReviewWindow.h"

#include "Game.h"
#include "PercentNumber.h"
#include "SideWindowKeys.h"
#include "SlipColours.h"
#include "StrategySolver.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace {

enum TColumn { NumberColumn, SideColumn, ScoreColumn, TurnColumn, MoveColumn, BetterColumn, LostColumn, SlipColumn };

} // namespace

TReviewWindow::TReviewWindow(const TGame& game, TStrategySolver& solver, QWidget* owner)
    : QWidget(owner, Qt::Window), Game(game), Solver(solver)
{
    setupUi(this);
    QHeaderView* header = Decisions->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    Decisions->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Decisions->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Chart->SetTipText([this](int point) { return TipOf(point); });

    connect(&Solver, &TStrategySolver::Ready, this, &TReviewWindow::Refresh);
    connect(GameBox, &QComboBox::activated, this, &TReviewWindow::Picked);
    connect(Decisions->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { RowChosen(current.row()); });
    connect(Chart, &TChanceChart::PointChosen, this, &TReviewWindow::PointChosen);
}

void TReviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
}

// Esc closes the review as it closes a box; Enter means nothing here. Neither
// throws nor passes: a key meant for the review must not move the game.
void TReviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (!TakeSideWindowKey(*this, *event))
        QWidget::keyPressEvent(event);
}

TReviewWindow::TEntry TReviewWindow::LiveEntry() const
{
    return {TEntry::TFrom::Run, Game.Records().size() - 1};
}

const TGameRecord* TReviewWindow::RecordOf(const TEntry& entry) const
{
    if (entry.From == TEntry::TFrom::Run)
        return entry.Index < Game.Records().size() ? &Game.Records()[entry.Index] : nullptr;
    return entry.Index < Stored.size() ? &Stored[entry.Index].Record : nullptr;
}

// A game that just ended stays in view, with its result, until the next one's
// first move: the new game has nothing to show before that.
bool TReviewWindow::HoldsEndedGame() const
{
    const TEntry live = LiveEntry();
    if (live.Index < 1 || ShownGame != TEntry{TEntry::TFrom::Run, live.Index - 1})
        return false;
    const auto& records = Game.Records();
    return records[live.Index].MoveCount() == 0 && Listed(records[ShownGame.Index]);
}

bool TReviewWindow::Listed(const TGameRecord& record)
{
    // A game left before anyone threw is not counted, nor listed.
    return record.Outcome() != TOutcome::Abandoned || record.HasThrows();
}

void TReviewWindow::Refresh()
{
    if (!isVisible())
        return;
    if (Following && !HoldsEndedGame())
        ShownGame = LiveEntry();
    FillList();
    ShowReview();
}

void TReviewWindow::ShowStored(const TGameRecord& record, const QString& label)
{
    // The same game asked for again is the entry already there.
    const auto same = std::find_if(Stored.begin(), Stored.end(), [&](const TStored& s) {
        return s.Label == label && s.Record == record;
    });
    const auto index = static_cast<std::size_t>(same - Stored.begin());
    if (same == Stored.end())
        Stored.push_back({record, label});
    ShownGame = {TEntry::TFrom::Stored, index};
    Following = false;
    Refresh();
}

// Earlier runs' games first, then this run's in order; rebuilt only when an
// entry changed, so an open list is left alone.
void TReviewWindow::FillList()
{
    QStringList labels;
    std::vector<TEntry> entries;
    for (std::size_t i = 0; i < Stored.size(); ++i) {
        labels << Stored[i].Label;
        entries.push_back({TEntry::TFrom::Stored, i});
    }
    const auto& records = Game.Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!Listed(records[i]))
            continue;
        const bool inPlay = i + 1 == records.size() && records[i].Outcome() == TOutcome::InPlay;
        labels << (inPlay ? tr("Партия %1 (идёт)") : tr("Партия %1")).arg(records[i].Number());
        entries.push_back({TEntry::TFrom::Run, i});
    }
    const QSignalBlocker quiet(GameBox);
    bool same = GameBox->count() == labels.size() && entries == Entries;
    for (int i = 0; same && i < labels.size(); ++i)
        same = GameBox->itemText(i) == labels[i];
    if (!same) {
        GameBox->clear();
        GameBox->addItems(labels);
        Entries = std::move(entries);
    }
    const auto shown = std::find(Entries.begin(), Entries.end(), ShownGame);
    GameBox->setCurrentIndex(shown == Entries.end() ? -1 : static_cast<int>(shown - Entries.begin()));
}

void TReviewWindow::Picked(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Entries.size())
        return;
    const TEntry picked = Entries[static_cast<std::size_t>(index)];
    if (picked == ShownGame)
        return; // the game in view picked again changes nothing
    ShownGame = picked;
    // Picking the game in play means following it again.
    Following = ShownGame == LiveEntry();
    ShowReview();
}

void TReviewWindow::ShowWaiting()
{
    PlayerSummary->setText(QStringLiteral("…"));
    PartnerSummary->setText(QStringLiteral("…"));
    Shown = {};
    RowsGame.reset();
    Decisions->setRowCount(0);
    Chart->SetPoints({}, {}, {});
}

void TReviewWindow::ShowReview()
{
    const TGameRecord* record = RecordOf(ShownGame);
    const TStrategy* strategy = Solver.Strategy();
    if (!strategy || !record) {
        ShowWaiting();
        if (!strategy)
            Solver.Request();
        return;
    }
    try {
        Shown = ReviewGame(*strategy, *record);
    } catch (const std::invalid_argument&) {
        // A game kept from a run with another goal: nothing to measure it by.
        ShowWaiting();
        PlayerSummary->setText(tr("Эта партия шла до %n очков: ее не разобрать.", nullptr, record->Goal()));
        PartnerSummary->clear();
        return;
    } catch (const std::exception&) {
        // A position no game reaches: the rules refuse it, and the game goes on.
        ShowWaiting();
        PlayerSummary->setText(tr("Эту партию не показать: ее запись повреждена."));
        PartnerSummary->clear();
        return;
    }
    PlayerSummary->setText(Summary(TSide::Player, Shown.Player));
    PartnerSummary->setText(Summary(TSide::Partner, Shown.Partner));

    std::vector<TSlip> slips(Shown.PlayerChance.size(), TSlip::None);
    for (const TDecisionReview& d : Shown.Decisions)
        slips[d.MoveIndex + 1] = d.Slip;
    Chart->SetPoints(Shown.PlayerChance, Shown.Holder, std::move(slips));
    AddRows(Shown);
    Chart->SetSelected(Decisions->currentIndex().isValid() ? Decisions->currentIndex().row() + 1 : -1);
}

// The decisions of a game never change once made: a game that went on only
// gains rows, and only a different game starts the table afresh.
void TReviewWindow::AddRows(const TGameReview& review)
{
    const int count = static_cast<int>(review.Decisions.size());
    if (RowsGame != ShownGame || Decisions->rowCount() > count) {
        Decisions->setRowCount(0);
        RowsGame = ShownGame;
    }
    const int from = Decisions->rowCount();
    if (from == count)
        return;
    const bool atEnd = !Decisions->currentIndex().isValid();
    Decisions->setRowCount(count);
    for (int row = from; row < count; ++row) {
        const TDecisionReview& d = review.Decisions[static_cast<std::size_t>(row)];
        const QStringList cells = RowTexts(static_cast<std::size_t>(row), d);
        for (int column = 0; column < SlipColumn + 1; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == NumberColumn || column == TurnColumn || column == LostColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (column == ScoreColumn)
                item->setTextAlignment(Qt::AlignCenter);
            if (column == SlipColumn && d.Slip != TSlip::None)
                item->setForeground(SlipColours(d.Slip).Words);
            Decisions->setItem(row, column, item);
        }
    }
    // Following a game means seeing its last move, unless a row is being read.
    if (atEnd)
        Decisions->scrollToBottom();
}

QString TReviewWindow::Summary(TSide side, const TSideReview& figures) const
{
    return tr("%1: %2, %3, потеряно %4 %, удача %5 %")
        .arg(side == TSide::Player ? tr("Игрок") : tr("Партнер"),
             tr("решений %n", nullptr, figures.Decisions), tr("лучших %n", nullptr, figures.BestDecisions),
             PercentNumber(figures.ChanceLost, 1), SignedPercentNumber(figures.Luck, 1));
}

QStringList TReviewWindow::RowTexts(std::size_t row, const TDecisionReview& d) const
{
    const QString moveWords[] = {tr("бросить"), tr("передать"), tr("сдаться")};
    const QString slip = d.Slip == TSlip::Mistake ? tr("ошибка") : d.Slip == TSlip::Inaccuracy ? tr("неточность")
                                                                                             : QString();
    return {
        QString::number(row + 1),
        d.Move.Side == TSide::Player ? tr("Игрок") : tr("Партнер"),
        QStringLiteral("%1 : %2").arg(d.Move.Own()).arg(d.Move.Other()),
        QString::number(d.Move.Turn),
        moveWords[static_cast<int>(d.Move.Kind)],
        d.Best ? QString() : moveWords[static_cast<int>(d.BetterMove)],
        tr("%1 %").arg(PercentNumber(d.ChanceLost, 1)),
        slip,
    };
}

// A point after a move tells that move as its row does, from the review itself.
QString TReviewWindow::TipOf(int point) const
{
    const auto at = static_cast<std::size_t>(point);
    const QString chance = tr("Шанс Игрока: %1 %").arg(PercentNumber(Shown.PlayerChance.at(at), 1));
    if (point == 0)
        return tr("Начало партии") + QLatin1Char('\n') + chance;
    if (at > Shown.Decisions.size())
        return chance;
    const QStringList row = RowTexts(at - 1, Shown.Decisions.at(at - 1));
    return tr("Ход %1: %2, %3, %4, потеряно %5")
               .arg(row[NumberColumn], row[SideColumn], row[MoveColumn], row[ScoreColumn], row[LostColumn])
           + QLatin1Char('\n') + chance;
}

void TReviewWindow::RowChosen(int row)
{
    // No row is chosen also while the start of the game, which has none, is.
    if (row >= 0)
        Chart->SetSelected(row + 1);
    else if (Chart->Selected() > 0)
        Chart->SetSelected(-1);
}

void TReviewWindow::PointChosen(int point)
{
    if (point <= 0) {
        Decisions->setCurrentIndex({});
        Decisions->clearSelection();
        return;
    }
    Decisions->selectRow(point - 1);
    Decisions->scrollTo(Decisions->model()->index(point - 1, 0));
}
