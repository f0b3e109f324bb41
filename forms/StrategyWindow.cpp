/*
 * Ties the map to the game in play and to the solver, and puts the cell under the cursor into
 * words. The constructor fills the map at once if the strategy is ready, else requests it and
 * waits for Ready; both ways lead through Solved. That also starts a background task for the
 * rule's two chances, whose result fills RuleLabel when it finishes. Cursor moves come back from
 * the map as CursorMoved and end in ShowCursor. The game and the solver are held by reference and
 * must outlive the window.
 */
#include "StrategyWindow.h"

#include "Game.h"
#include "PercentNumber.h"
#include "PolicyChance.h"
#include "SideWindowKeys.h"
#include "StrategySolver.h"
#include "Strength.h"

#include <QtConcurrent/QtConcurrentRun>

QString PositionText(std::int32_t own, std::int32_t other, const TMapCell& cell)
{
    const QString chance = PercentNumber(cell.Chance, 1);
    if (cell.ToGoal())
        return TStrategyWindow::tr("Свои %1, у соперника %2: бросать до победы; шанс на победу в начале хода %3 %")
            .arg(own)
            .arg(other)
            .arg(chance);
    // Each arg fills the lowest-numbered marker left, so the calls must keep the order of the
    // numbers.
    QString text = TStrategyWindow::tr("Свои %1, у соперника %2: передавать, набрав %3; шанс на победу в начале хода %4 %")
                       .arg(own)
                       .arg(other)
                       .arg(cell.PassFrom)
                       .arg(chance);
    // Zero stands for no such total, and the sentence ends here.
    if (cell.ThrowAgainFrom == 0)
        return text;
    // Where it comes earlier than near the goal the turn total is named, so
    // the sentence stays true.
    if (cell.AgainNearGoal)
        return text + TStrategyWindow::tr("; у самой цели снова бросать");
    return text + TStrategyWindow::tr("; набрав %1, снова бросать").arg(cell.ThrowAgainFrom);
}

QString RuleText(const TPassRule& rule, double ruleChance, std::int32_t mark, double markChance)
{
    // tr puts rule.Race in place of %n and picks the plural form by it. The text has no %1, so the
    // first arg, Hold, fills %2 and the last fills %6.
    return TStrategyWindow::tr("Правило: пока у обоих меньше %n очков, передавайте, набрав за ход %2 + (очки "
                               "соперника − свои) / %3; потом бросайте до победы. Против идеальной игры оно "
                               "выигрывает %4 % партий, «передавать с %5» — %6 %.",
                               nullptr, rule.Race)
        .arg(rule.Hold)
        .arg(rule.Divisor)
        .arg(PercentNumber(ruleChance, 1))
        .arg(mark)
        .arg(PercentNumber(markChance, 1));
}

TStrategyWindow::TStrategyWindow(const TGame& game, TStrategySolver& solver, QWidget* owner)
    : QWidget(owner, Qt::Window), Game(game), Solver(solver)
{
    setupUi(this);
    RuleLabel->setText(QString());
    connect(Map, &TStrategyMapView::CursorMoved, this, &TStrategyWindow::ShowCursor);
    connect(RuleBox, &QCheckBox::toggled, Map, &TStrategyMapView::SetRuleShown);
    // Connected before Request below, so a Ready that comes at once is not missed.
    connect(&Solver, &TStrategySolver::Ready, this, &TStrategyWindow::Solved);
    connect(&RuleChances, &QFutureWatcherBase::finished, this, [this] {
        // The order is that of the pair built in Solved: the rule's chance first, then the fixed
        // mark's.
        const auto [rule, mark] = RuleChances.result();
        RuleLabel->setText(RuleText(BestRule, rule, PassMark(TStrength::Amateur), mark));
    });
    const QPoint live = LivePosition();
    Map->SetLive(live.x(), live.y());
    Map->SetCursor(live.x(), live.y());
    if (Solver.Strategy())
        Solved();
    else
        Solver.Request();
    // SetCursor emits nothing when the cell stays at 0, 0, so the label is filled here whatever
    // happened above.
    ShowCursor(Map->Cursor().x(), Map->Cursor().y());
}

TStrategyWindow::~TStrategyWindow()
{
    // If the strategy never came there is no task, and this returns at once.
    RuleChances.waitForFinished();
}

QPoint TStrategyWindow::LivePosition() const
{
    // The side to move comes first: with the partner active on 30 and the player on 45 the
    // position is 30, 45.
    const TPlayer& mover = Game.PartnerActive ? Game.Partner : Game.Player;
    const TPlayer& other = Game.PartnerActive ? Game.Player : Game.Partner;
    return {mover.GetSumScores(), other.GetSumScores()};
}

void TStrategyWindow::Solved()
{
    const TStrategy* strategy = Solver.Strategy();
    // A repeated Ready stops here, so the chances are worked out once for each window.
    if (!strategy || Map->Solved())
        return;
    Map->SetStrategy(strategy);
    // SetStrategy may shift the cursor without a signal, and the waiting text has to be replaced
    // in either case.
    ShowCursor(Map->Cursor().x(), Map->Cursor().y());
    // Two exact evaluations take a few tens of milliseconds: not while the window opens.
    RuleChances.setFuture(QtConcurrent::run([strategy] {
        // This runs on a pool thread, so it touches no widget: it works from the captured pointer
        // and its own copies, and the watcher hands the pair back to the window.
        const TAgainstPerfect perfect(*strategy);
        const TPassRule rule = BestRule;
        const std::int32_t mark = PassMark(TStrength::Amateur);
        return std::pair {perfect.Chance([&rule](std::int32_t own, std::int32_t other, std::int32_t turn) {
                              // True means throw again. The other player below compares the turn
                              // total alone: were the mark 20, it would throw at 19 and pass at
                              // 20.
                              return rule.Throws(own, other, turn);
                          }),
                          perfect.Chance([mark](std::int32_t, std::int32_t, std::int32_t turn) { return turn < mark; })};
    }));
}

void TStrategyWindow::Refresh()
{
    const QPoint live = LivePosition();
    // Only the live mark moves; the cursor stays on the cell being read.
    Map->SetLive(live.x(), live.y());
}

void TStrategyWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QPoint live = LivePosition();
    Map->SetLive(live.x(), live.y());
    // Each showing starts the cursor from the live position; if that moves it, CursorMoved brings
    // the label up to date.
    Map->SetCursor(live.x(), live.y());
    Map->setFocus(Qt::OtherFocusReason);
}

void TStrategyWindow::ShowCursor(std::int32_t own, std::int32_t other)
{
    // Cell() throws while the map is empty, so this case must be turned away first.
    if (!Map->Solved()) {
        PositionLabel->setText(tr("Стратегия рассчитывается…"));
        return;
    }
    PositionLabel->setText(PositionText(own, other, Map->Cell(own, other)));
}

// Esc closes the window as it closes a box; Enter means nothing here, so no
// key meant for the map throws or passes.
void TStrategyWindow::keyPressEvent(QKeyEvent* event)
{
    // The side window's keys are tried first, and QWidget gets only what they leave.
    if (!TakeSideWindowKey(*this, *event))
        QWidget::keyPressEvent(event);
}
