#pragma once

#include "PassRule.h"
#include "StrategyMap.h"

#include <QImage>
#include <QPainterPath>
#include <QWidget>

#include <vector>

class TStrategy;

// The perfect strategy drawn: across, the mover's banked points, up, the
// other side's; each cell coloured by the turn total at which perfect play
// passes, with its legend. It marks the live position and a cursor moved by
// the arrow keys (Ctrl by ten) and the mouse, and may draw a rule's
// boundaries over the colours.
class TStrategyMapView : public QWidget
{
    Q_OBJECT
public:
    explicit TStrategyMapView(QWidget* owner = nullptr);

    // Reads every cell of the solved strategy; until then the map says it is
    // being worked out. The strategy must outlive the map.
    void SetStrategy(const TStrategy* strategy);
    bool Solved() const { return !Cells.empty(); }
    std::int32_t Goal() const { return GoalScores; }
    // The cell's reading; the strategy must be set.
    const TMapCell& Cell(std::int32_t own, std::int32_t other) const;

    // The position of the side holding the die; off the map for none.
    void SetLive(std::int32_t own, std::int32_t other);
    QPoint Live() const { return LivePosition; }
    void SetCursor(std::int32_t own, std::int32_t other);
    QPoint Cursor() const { return CursorPosition; }
    void SetRuleShown(bool shown);
    bool RuleShown() const { return ShowRule; }

    // Where a cell lies on the widget, for those who click on it.
    QRect CellRect(std::int32_t own, std::int32_t other) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CursorMoved(std::int32_t own, std::int32_t other);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect MapArea() const;
    int LegendWidth() const;
    void MoveCursorTo(const QPointF& point);
    void PaintLegend(QPainter& painter, const QRect& map);
    void PaintAxes(QPainter& painter, const QRect& map);
    void PaintMark(QPainter& painter, const QPoint& cell, bool live);

    std::int32_t GoalScores = 0;
    std::vector<TMapCell> Cells;
    // One pixel a cell, the other side's points upwards; drawn scaled.
    QImage Colours;
    // In cells: the edges where the rule's colour changes.
    QPainterPath RuleBoundary;
    QPoint LivePosition {-1, -1};
    QPoint CursorPosition {0, 0};
    bool ShowRule = false;
};
