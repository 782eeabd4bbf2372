#pragma once

#include "adapters/value_codec.h"

namespace voz {

// x divided by 10 until its magnitude is below 1 (non-finite values are returned as given).
Extended ScaleBelowOne(Extended x);

// x to the integer power n; a negative n divides; |n| counts modulo 256; n = 0 gives 1.
Extended IntPow(int n, Extended x);

}  // namespace voz
