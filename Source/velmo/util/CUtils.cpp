#include "velmo/util/CUtils.h"

namespace brisq::CUtils {

namespace {

constexpr double MAX_ANGLE = 1e6;
// A quarter turn in two parts. The first has 33 bits, so that its multiples are exact.
constexpr double QUARTER_HIGH = 1.57079632673412561417, QUARTER_LOW = 6.07710050650619224932e-11;

/// 1 - x²/(n(n+1)) (1 - x²/((n+2)(n+3)) (...)): the cosine for n = 1, and sin(x)/x for n = 2.
double Series(double x, int n) {
    double sum = 1;
    for (int k = n + 16; k >= n; k -= 2)
        sum = 1 - sum * (x * x) / (k * (k + 1));
    return sum;
}

double ShiftedSine(double radians, int extraQuarters) {
    if (!(radians > -MAX_ANGLE && radians < MAX_ANGLE))
        radians = 0;
    const int quarters = static_cast<int>(radians / QUARTER_HIGH + (radians < 0 ? -0.5 : 0.5));
    const double rest = (radians - quarters * QUARTER_HIGH) - quarters * QUARTER_LOW;
    const int quadrant = (quarters + extraQuarters) & 3;
    const double value = quadrant % 2 == 0 ? rest * Series(rest, 2) : Series(rest, 1);
    return quadrant < 2 ? value : -value;
}

} // namespace

double Sin(double radians) {
    return ShiftedSine(radians, 0);
}

double Cos(double radians) {
    return ShiftedSine(radians, 1);
}

} // namespace brisq::CUtils
