#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace voz {

// The widest floating type: it carries every 64-bit integer a field can hold exactly.
using Extended = long double;

// How the digits of a numeric field in hex text are laid out.
enum TValueCodec : std::uint8_t {
    vcBcd = 0,             // packed BCD, least significant byte first
    vcUnsigned = 1,        // unsigned binary, least significant byte first
    vcFloatBcd = 2,        // BCD mantissa with sign digit, then a binary exponent byte
    vcSigned = 3,          // two's complement, least significant byte first
    vcFloatBcdNibble = 4,  // BCD digits with a 4-bit exponent, no sign
    vcFloatBcdSigned = 5,  // BCD digits, last byte holds sign digit and 4-bit exponent
    vcUnsignedBE = 6,      // decoded most significant byte first, encoded like vcUnsigned
    vcUnsignedBE2 = 7,     // as vcUnsignedBE, a 4-byte result is signed; never encoded
    vcBcdBE = 8,           // packed BCD, most significant byte first
};

// The value of a field that cannot be decoded.
inline constexpr Extended NoValue = -1300000;

// Fields are described by one byte of size; nothing larger is ever read or written.
inline constexpr int MaxFieldSize = 255;

// Whether the codec's values are decimal fractions rather than integers.
bool IsFloatCodec(int codec);

// The value of the first 2*size characters of the text. Failures come back in-band:
// NoValue, -1 for a too short vcBcdBE field, 0 for an integer field whose digits do not
// parse. Never throws.
Extended DecodeValue(std::string_view text, int codec, int size);

// The 2*size hex characters of the value; empty for size 0, vcUnsignedBE2 and unknown
// codecs. Integers too long for the field keep their leftmost digits; floats beyond the
// exponent range are stored as the largest magnitude or as 0.
std::string EncodeValue(int codec, int size, Extended value);

// DecodeValue of the field at byte `start` of a hex buffer; a buffer that ends inside the
// field decodes as a too short text.
Extended ReadHexValue(std::string_view buffer, std::size_t start, int codec, int size);

// Writes EncodeValue over the field at byte `start` (nothing for vcUnsignedBE2 and unknown
// codecs). False, with the buffer untouched, when the field does not lie inside the buffer.
bool WriteHexValue(std::string& buffer, std::size_t start, int codec, int size, Extended value);

}  // namespace voz
