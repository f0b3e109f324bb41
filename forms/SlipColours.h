#pragma once

#include "GameReview.h"

#include <QColor>

// A slip is marked alike in the review's table and on its chart: red for a
// mistake, orange for an inaccuracy. The table's words take a darker shade
// than the chart's dots, to read as text on a light background.
struct TSlipColours
{
    QColor Dot;
    QColor Words;
};

constexpr TSlipColours SlipColours(TSlip slip)
{
    return slip == TSlip::Mistake ? TSlipColours{QColor(215, 40, 40), QColor(190, 30, 30)}
                                  : TSlipColours{QColor(240, 150, 30), QColor(190, 110, 0)};
}
