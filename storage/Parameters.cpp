#include "Parameters.h"

using namespace std::chrono_literals;

std::chrono::milliseconds PaceInterval(TPace pace)
{
    switch (pace) {
    case TPace::Slow:
        return 1200ms;
    case TPace::Fast:
        return 200ms;
    default:
        return 600ms;
    }
}
