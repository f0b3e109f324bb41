/*
 * Draws a square grid with one cell for each pair of banked points and lets a cursor move over it.
 * SetStrategy does the heavy work once: it reads the cells, fills an image with one pixel a cell
 * and builds the rule's edges as a path, so that painting only scales the two. MapArea fixes where
 * the grid lies, and painting, CellRect and the mouse lookup start from it, so they agree after a
 * resize. While Cells is empty a notice is painted instead and the mouse moves nothing. Keys and
 * mouse both end in SetCursor, which emits CursorMoved.
 */
#include "StrategyMapView.h"

#include "Game.h"
#include "Strategy.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The turn totals each colour stands for, from the least: a pass mark below
// the next band's first value falls in this band.
struct TBand
{
    // Must rise from entry to entry: BandOf stops at the first value above the mark.
    std::int32_t From;
    QRgb Colour;
};
// A sequential scale light enough at the top for black marks and dark enough
// at the bottom for white ones; throwing to the goal stands apart in red.
constexpr std::array<TBand, 9> Bands {{
    {1, 0xff440154},
    {10, 0xff472d7b},
    {15, 0xff3b528b},
    {20, 0xff2c728e},
    {25, 0xff21918c},
    {30, 0xff28ae80},
    {35, 0xff5ec962},
    {40, 0xffaddc30},
    {50, 0xfffde725},
}};
constexpr QRgb ToGoalColour = 0xffd7301f;
// Below every index of Bands, so it differs from a real band when two neighbours are compared for
// an edge.
constexpr int ToGoalBand = -1;

// Climbs while the mark reaches the next band's first value: 22 gets past 10, 15 and 20, stops
// before 25 and gives band 3. Zero or less means throwing to the goal, and 50 or more stays in the
// last band.
int BandOf(std::int32_t passMark)
{
    if (passMark <= 0)
        return ToGoalBand;
    int band = 0;
    while (band + 1 < static_cast<int>(Bands.size()) && passMark >= Bands[static_cast<std::size_t>(band + 1)].From)
        ++band;
    return band;
}

QRgb ColourOf(std::int32_t passMark)
{
    const int band = BandOf(passMark);
    // The to-goal band is turned away before indexing, as -1 is no index into the table.
    return band == ToGoalBand ? ToGoalColour : Bands[static_cast<std::size_t>(band)].Colour;
}

// The upper end is taken from the next band, so labels follow the table: band 3 reads 20–24, and
// the last, having no next one, 50+.
QString BandLabel(std::size_t band)
{
    const std::int32_t from = Bands[band].From;
    if (band + 1 == Bands.size())
        return QStringLiteral("%1+").arg(from);
    return QStringLiteral("%1–%2").arg(from).arg(Bands[band + 1].From - 1);
}

constexpr int Gap = 6;

} // namespace

TStrategyMapView::TStrategyMapView(QWidget* owner)
    : QWidget(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking Qt reports moves only while a button is held, and the cursor would not
    // follow the bare pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TStrategyMapView::SetStrategy(const TStrategy* strategy)
{
    // Both are appended to below, so the old contents go first. With a null strategy they stay
    // empty, and paintEvent returns before it would use the old image.
    Cells.clear();
    RuleBoundary = {};
    if (!strategy) {
        GoalScores = 0;
        update();
        return;
    }
    GoalScores = strategy->Goal();
    const auto goal = static_cast<std::size_t>(GoalScores);
    Cells.reserve(goal * goal);
    Colours = QImage(GoalScores, GoalScores, QImage::Format_RGB32);
    for (std::int32_t own = 0; own < GoalScores; ++own) {
        for (std::int32_t other = 0; other < GoalScores; ++other) {
            // Own points run in the outer loop, which is the order Cell() indexes by.
            Cells.push_back(MapCell(*strategy, own, other));
            // Image rows count down from the top, so the other side's points are turned over: with
            // a goal of 100, 0 goes to row 99 and 99 to row 0.
            Colours.setPixel(own, GoalScores - 1 - other, ColourOf(Cells.back().PassFrom));
        }
    }
    // The rule is drawn by its boundaries alone, so the perfect colours stay
    // visible under it: an edge wherever a step across changes the rule's band.
    const TPassRule rule = BestRule;
    for (std::int32_t own = 0; own < GoalScores; ++own) {
        for (std::int32_t other = 0; other < GoalScores; ++other) {
            const int band = BandOf(rule.PassMark(own, other));
            const qreal x = own, y = GoalScores - 1 - other;
            // Each cell looks only right and up, so a shared edge is added once. With a goal of
            // 100, own 3 and other 2 span x 3 to 4 and y 97 to 98: a change to the right draws the
            // line at x 4, a change upwards the line at y 97.
            if (own + 1 < GoalScores && BandOf(rule.PassMark(own + 1, other)) != band) {
                RuleBoundary.moveTo(x + 1, y);
                RuleBoundary.lineTo(x + 1, y + 1);
            }
            if (other + 1 < GoalScores && BandOf(rule.PassMark(own, other + 1)) != band) {
                RuleBoundary.moveTo(x, y);
                RuleBoundary.lineTo(x + 1, y);
            }
        }
    }
    // The cursor is brought inside the new goal without CursorMoved, so a caller that shows the
    // cell's reading must refresh it after this call.
    CursorPosition = {std::clamp(CursorPosition.x(), 0, GoalScores - 1),
                      std::clamp(CursorPosition.y(), 0, GoalScores - 1)};
    update();
}

// Cells lie in runs of one own value: with a goal of 100, own 3 and other 7 is entry 307. The
// reference holds only until the next SetStrategy, which clears the vector.
const TMapCell& TStrategyMapView::Cell(std::int32_t own, std::int32_t other) const
{
    if (Cells.empty() || own < 0 || own >= GoalScores || other < 0 || other >= GoalScores)
        throw std::out_of_range("TStrategyMapView: no such cell");
    return Cells[static_cast<std::size_t>(own) * static_cast<std::size_t>(GoalScores) + static_cast<std::size_t>(other)];
}

// The position is kept as given, not clamped: paintEvent leaves the mark out when it is off the
// grid. An unchanged position costs no repaint.
void TStrategyMapView::SetLive(std::int32_t own, std::int32_t other)
{
    if (LivePosition == QPoint(own, other))
        return;
    LivePosition = {own, other};
    update();
}

void TStrategyMapView::SetCursor(std::int32_t own, std::int32_t other)
{
    // GoalScores is 0 until a strategy is set; FinishScores then bounds the cursor, so it can be
    // placed beforehand.
    const int last = std::max(GoalScores, FinishScores) - 1;
    const QPoint cell(std::clamp(own, 0, last), std::clamp(other, 0, last));
    // Pointer moves within one cell end here, without a repaint or a signal.
    if (cell == CursorPosition)
        return;
    // Stored before the signal, so a slot that asks Cursor() gets the new cell.
    CursorPosition = cell;
    update();
    emit CursorMoved(cell.x(), cell.y());
}

void TStrategyMapView::SetRuleShown(bool shown)
{
    ShowRule = shown;
    update();
}

int TStrategyMapView::LegendWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = std::max(metrics.horizontalAdvance(tr("Передавать, набрав:")),
                         metrics.height() + Gap + metrics.horizontalAdvance(tr("до победы")));
    // A sample range stands for the number labels; a row is a swatch as wide as the font is high,
    // a gap and the label.
    width = std::max(width, metrics.height() + Gap + metrics.horizontalAdvance(QStringLiteral("50–99")));
    return width + 2 * Gap;
}

QRect TStrategyMapView::MapArea() const
{
    // Room on the left and below for the scales' numbers and names.
    const QFontMetrics metrics = fontMetrics();
    const int left = 2 * metrics.height() + metrics.horizontalAdvance(QStringLiteral("100")) + Gap;
    const int bottom = 2 * metrics.height() + Gap;
    // The smaller of the room across and down keeps the map square. The floor of 1 keeps
    // MoveCursorTo from dividing by a zero width in a tiny widget.
    const int side = std::max(1, std::min(width() - left - LegendWidth() - Gap, height() - bottom - Gap));
    return {left, Gap, side, side};
}

QSize TStrategyMapView::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int left = 2 * metrics.height() + metrics.horizontalAdvance(QStringLiteral("100")) + Gap;
    const int bottom = 2 * metrics.height() + Gap;
    // MapArea's sums run backwards, so the margins here must match its own: at this size both
    // directions leave a side of 360, or 3.6 pixels a cell for a goal of 100.
    return {left + 360 + Gap + LegendWidth(), Gap + 360 + bottom};
}

QSize TStrategyMapView::sizeHint() const
{
    return minimumSizeHint() + QSize(120, 120);
}

QRect TStrategyMapView::CellRect(std::int32_t own, std::int32_t other) const
{
    const QRect map = MapArea();
    // The goal is 0 before a strategy is set; 1 keeps the divisions below valid.
    const int goal = std::max(GoalScores, 1);
    // Both edges are scaled from whole cell counts, so neighbours meet without gap or overlap
    // though their widths differ: on a map 250 wide with 100 cells, cell 0 gets two pixels and
    // cell 1 three.
    const int left = map.left() + map.width() * own / goal;
    const int right = map.left() + map.width() * (own + 1) / goal;
    const int top = map.top() + map.height() * (goal - 1 - other) / goal;
    const int bottom = map.top() + map.height() * (goal - other) / goal;
    // QRect's two-point form includes its second corner, hence the one taken off.
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

void TStrategyMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect map = MapArea();
    if (Cells.empty()) {
        painter.drawRect(map.adjusted(0, 0, -1, -1));
        painter.drawText(map, Qt::AlignCenter | Qt::TextWordWrap, tr("Стратегия рассчитывается…"));
        return;
    }
    painter.drawImage(map, Colours);
    if (ShowRule) {
        // The path is measured in cells, so the painter is scaled to them: a map 500 wide with 100
        // cells gives 5.
        const qreal scale = static_cast<qreal>(map.width()) / GoalScores;
        painter.save();
        painter.translate(map.topLeft());
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen outer(Qt::white, 3);
        // A cosmetic pen keeps its width in pixels under that scale. White, 3 wide, goes first and
        // black, 1 wide, over it, so the edge shows on dark and light colours alike.
        outer.setCosmetic(true);
        painter.strokePath(RuleBoundary, outer);
        QPen inner(Qt::black, 1);
        inner.setCosmetic(true);
        painter.strokePath(RuleBoundary, inner);
        painter.restore();
    }
    PaintAxes(painter, map);
    PaintLegend(painter, map);
    if (LivePosition.x() >= 0 && LivePosition.x() < GoalScores && LivePosition.y() >= 0 && LivePosition.y() < GoalScores)
        PaintMark(painter, LivePosition, true);
    // Drawn after the live mark, so the cursor's frame stays visible when both share a cell.
    PaintMark(painter, CursorPosition, false);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(map.adjusted(-2, -2, 1, 1));
    }
}

void TStrategyMapView::PaintAxes(QPainter& painter, const QRect& map)
{
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(palette().windowText().color());
    for (std::int32_t points = 0; points < GoalScores; points += 20) {
        const QRect column = CellRect(points, 0);
        const QString number = QString::number(points);
        painter.drawLine(column.left(), map.bottom() + 1, column.left(), map.bottom() + 4);
        painter.drawText(QRect(column.left() - 30, map.bottom() + 4, 60, metrics.height()), Qt::AlignHCenter, number);
        const QRect row = CellRect(0, points);
        // Points grow upwards, so a row starts at its bottom edge and the tick goes there.
        painter.drawLine(map.left() - 4, row.bottom(), map.left() - 1, row.bottom());
        painter.drawText(QRect(0, row.bottom() - metrics.height() / 2, map.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, number);
    }
    painter.drawText(QRect(map.left(), map.bottom() + 4 + metrics.height(), map.width(), metrics.height()),
                     Qt::AlignHCenter, tr("Свои очки"));
    painter.save();
    painter.translate(0, map.center().y());
    painter.rotate(-90);
    // After the turn the text's x runs up the widget and its y to the right: this rectangle is a
    // strip along the left edge, one text line wide and centred on the map.
    painter.drawText(QRect(-map.height() / 2, 0, map.height(), metrics.height()), Qt::AlignHCenter,
                     tr("Очки соперника"));
    painter.restore();
}

void TStrategyMapView::PaintLegend(QPainter& painter, const QRect& map)
{
    const QFontMetrics metrics = fontMetrics();
    const int left = map.right() + 2 * Gap;
    const int line = metrics.height() + 2;
    int y = map.top();
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(left, y, width() - left, metrics.height()), Qt::AlignLeft, tr("Передавать, набрав:"));
    y += line + 2;
    // y is captured by reference, and each call moves it down a line for the next swatch.
    const auto swatch = [&](QRgb colour, const QString& label) {
        const QRect box(left, y, metrics.height(), metrics.height());
        painter.fillRect(box, QColor::fromRgb(colour));
        painter.drawText(QRect(box.right() + Gap, y, width() - box.right() - Gap, metrics.height()), Qt::AlignLeft,
                         label);
        y += line;
    };
    for (std::size_t band = 0; band < Bands.size(); ++band)
        swatch(Bands[band].Colour, BandLabel(band));
    swatch(ToGoalColour, tr("до победы"));
}

void TStrategyMapView::PaintMark(QPainter& painter, const QPoint& cell, bool live)
{
    const QRect box = CellRect(cell.x(), cell.y());
    const QPoint centre = box.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (live) {
        // The floor keeps the mark visible where cells are tiny. With cells 4 pixels wide the
        // disc's radius is 4 and the cursor's half side 5, so the square still surrounds the disc.
        const int radius = std::max(4, box.width());
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, radius, radius);
    } else {
        const int half = std::max(5, box.width());
        const QRect square(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(square);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawRect(square);
    }
    painter.restore();
}

void TStrategyMapView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers() & Qt::ControlModifier ? 10 : 1;
    const int last = std::max(GoalScores, FinishScores) - 1;
    QPoint cell = CursorPosition;
    switch (event->key()) {
    case Qt::Key_Left:
        cell.rx() -= step;
        break;
    case Qt::Key_Right:
        cell.rx() += step;
        break;
    case Qt::Key_Down:
        // y holds the other side's points, which grow upwards on the map, so Down takes away.
        cell.ry() -= step;
        break;
    case Qt::Key_Up:
        cell.ry() += step;
        break;
    default:
        // QWidget ignores the key, and Qt then offers it to the parent, so the window can act on
        // keys the map has no use for.
        QWidget::keyPressEvent(event);
        return;
    }
    // With last at 99, a Ctrl step right from 95 would reach 105 and stops at 99.
    SetCursor(std::clamp(cell.x(), 0, last), std::clamp(cell.y(), 0, last));
    event->accept();
}

void TStrategyMapView::MoveCursorTo(const QPointF& point)
{
    const QRect map = MapArea();
    if (Cells.empty() || !map.contains(point.toPoint()))
        return;
    // The reverse of CellRect: 47 pixels in, on a map 500 wide with 100 cells, is 9.4 and so
    // column 9. The same distance down is row 9 from the top, which is 99 - 9 = 90 points for the
    // other side.
    const int own = static_cast<int>((point.x() - map.left()) * GoalScores / map.width());
    const int up = static_cast<int>((point.y() - map.top()) * GoalScores / map.height());
    SetCursor(std::clamp(own, 0, GoalScores - 1), std::clamp(GoalScores - 1 - up, 0, GoalScores - 1));
}

void TStrategyMapView::mouseMoveEvent(QMouseEvent* event)
{
    MoveCursorTo(event->position());
}

void TStrategyMapView::mousePressEvent(QMouseEvent* event)
{
    // Focus comes with the click, so the arrow keys go on from the clicked cell.
    setFocus(Qt::MouseFocusReason);
    MoveCursorTo(event->position());
}
