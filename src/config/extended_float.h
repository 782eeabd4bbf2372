#pragma once

#include <array>
#include <cstdint>

namespace voz {

// The x87 80-bit extended format as ten little-endian bytes.
using Extended = long double;
using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes EncodeExtended(Extended value);
Extended DecodeExtended(const ExtendedBytes& bytes);

}  // namespace voz
