#pragma once

#include <vector>

struct TChartFigures
{
    int Points = 0;
    int Width = 0;
    int Height = 0;
    std::vector<double> RedrawMs;
};

// Paints the review window's chart of `points` events into an image
// `redraws` times. Needs the application object to exist already.
TChartFigures MeasureChart(int points, int redraws);

void PrintChart(const TChartFigures& figures);
