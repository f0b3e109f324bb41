#pragma once

#include <QWidget>

#include <vector>

class QLabel;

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
    void resizeEvent(QResizeEvent* event) override;

private:
    // The plot's left edge: right of the scale's widest label.
    int PlotLeft() const;
    // Where the captions go in a chart of this size, each as high as it
    // needs to be wrapped at its width, and how high they are together.
    struct TCaptionBoxes
    {
        QRect Caption, Earlier, Later;
    };
    TCaptionBoxes CaptionBoxes(const QSize& size) const;
    int CaptionsHeight(int width) const;
    // The captions laid out for the chart's width; the plot takes the room between them.
    void LayOut();

    std::vector<double> Values;
    std::vector<double> Ticks;
    // Above the plot what it shows, under it which end is which: labels, so
    // that they wrap in any language and a screen reader reads them.
    QLabel* Caption;
    QLabel* Earlier;
    QLabel* Later;
};
