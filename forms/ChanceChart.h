#pragma once

#include "GameReview.h"

#include <QWidget>

#include <functional>
#include <vector>

// The Player's chance to win after every event of a game, over a background
// that shows who held the die, with the slips marked. Drawn by hand: a few
// hundred lines of painting cost less at start-up than a charting library.
class TChanceChart : public QWidget
{
    Q_OBJECT
public:
    explicit TChanceChart(QWidget* parent = nullptr);

    // One point per event: before the first move, then after every move.
    // `slip` marks the decision that led to a point (None for the first).
    void SetPoints(std::vector<double> chance, std::vector<TSide> holder, std::vector<TSlip> slip);
    int PointCount() const { return static_cast<int>(Chance.size()); }
    // Names a point for the tooltip; asked only when one is shown.
    void SetTipText(std::function<QString(int point)> tip) { Tip = std::move(tip); }

    // The highlighted point, -1 for none. Setting it emits nothing.
    int Selected() const { return Chosen; }
    void SetSelected(int point);

    // Where a point is drawn, in the widget's coordinates.
    QPointF PointAt(int point) const;
    // The point under a position, -1 if none is near.
    int PointNear(const QPoint& at) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The person picked a point, by mouse or by the arrow keys.
    void PointChosen(int point);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double LeftMargin() const;
    QRectF Plot() const;
    void Choose(int point);

    std::vector<double> Chance;
    std::vector<TSide> Holder;
    std::vector<TSlip> Slip;
    std::function<QString(int)> Tip;
    int Chosen = -1;
};
