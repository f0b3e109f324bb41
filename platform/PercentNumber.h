#pragma once

#include <QString>

// A share (1 is the whole) as the number of a percentage, in the default
// locale's digits and decimal point, rounded half away from zero to
// `decimals` places. The percent sign is left to the sentence around it,
// since each language puts it its own way; "-0" never shows.
QString PercentNumber(double share, int decimals);
// The same with a plus before anything that is not below zero: a gain and a
// loss read apart at a glance.
QString SignedPercentNumber(double share, int decimals);
