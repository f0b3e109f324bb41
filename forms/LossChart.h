#pragma once

#include <QWidget>

#include <vector>

// The Player's winning chance given away in each game, oldest on the left,
// with its moving average: whether the person plays better over time.
class TLossChart : public QWidget
{
    Q_OBJECT
public:
    static constexpr int AverageOver = 10;

    explicit TLossChart(QWidget* parent = nullptr);

    // Shares 0..1, oldest first.
    void SetLosses(std::vector<double> losses);
    const std::vector<double>& Losses() const { return Values; }
    // The mean of each game with up to AverageOver - 1 before it.
    std::vector<double> MovingAverage() const;
    // The labels of the scale's lines, as drawn: from 0 up to the first that
    // reaches the worst game, a round step apart, 1, 2 or 5 % times a power of ten.
    QStringList ScaleLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> Values;
    std::vector<double> Ticks;
};
