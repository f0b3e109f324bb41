#include "PercentNumber.h"

#include <QLocale>

#include <cmath>

namespace {

// Rounded before it is written, so a share that is exactly half-way in
// decimals goes up however its double falls; "+ 0.0" turns -0 into 0.
double RoundedPercent(double share, int decimals)
{
    const double places = std::pow(10.0, decimals);
    return std::round(100 * places * share) / places + 0.0;
}

} // namespace

QString PercentNumber(double share, int decimals)
{
    return QLocale().toString(RoundedPercent(share, decimals), 'f', decimals);
}

QString SignedPercentNumber(double share, int decimals)
{
    const double percent = RoundedPercent(share, decimals);
    const QString text = QLocale().toString(percent, 'f', decimals);
    return percent >= 0 ? QLocale().positiveSign() + text : text;
}
