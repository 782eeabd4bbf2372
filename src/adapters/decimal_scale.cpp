/*
 * Decimal scaling helpers: repeated division by ten until the magnitude is below one, and an
 * integer power by repeated multiplication.
 */
#include "adapters/decimal_scale.h"

#include <cmath>

namespace voz {

Extended ScaleBelowOne(Extended x) {
    if (!std::isfinite(x)) return x;
    while (std::fabs(x) >= 1) x /= 10;
    return x;
}

Extended IntPow(int n, Extended x) {
    // Negating in unsigned arithmetic keeps INT_MIN from overflowing; e.g. n = 258 multiplies
    // twice.
    const unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    const unsigned count = magnitude & 0xFF;
    Extended result = 1;
    for (unsigned i = 0; i < count; ++i) result *= x;
    return n < 0 ? 1 / result : result;
}

}  // namespace voz
