#pragma once

#include <string_view>

#include "base/bytes.h"

namespace voz {

// Network addresses typed as decimal numbers: every run of digits gives one byte (its low
// 8 bits), in order; any other character only separates. A run too long for a 32-bit
// integer throws ConversionError.
Bytes ParseAddressList(std::string_view text);

}  // namespace voz
