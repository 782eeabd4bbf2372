/*
 * Converts long double to and from the ten x87 extended bytes: a mantissa with an explicit integer
 * bit in bytes 0 to 7, then the sign and the 15-bit biased exponent in bytes 8 and 9. Encoding
 * splits the value with frexp, and decoding rebuilds it with ldexp.
 */
#include "config/extended_float.h"

#include <cmath>
#include <limits>

namespace voz {

namespace {

constexpr int exponentBias = 16383;
constexpr std::uint16_t exponentAll = 0x7FFF;

}  // namespace

// Built from frexp/ldexp rather than copied from memory, so it holds wherever long double
// is not the x87 format (there the value is rounded to long double's precision).
ExtendedBytes EncodeExtended(Extended value) {
    std::uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
    std::uint64_t mantissa = 0;
    if (std::isnan(value)) {
        signAndExponent |= exponentAll;
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signAndExponent |= exponentAll;
        mantissa = 0x8000000000000000ULL;
    } else if (value != 0) {
        int exponent = 0;
        Extended fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
        // 1.0 gives fraction 0.5 and exponent 1, so biased is 16383 and the mantissa 0.5·2^64 has
        // only its top bit set.
        int biased = exponent - 1 + exponentBias;
        int shift = 64;
        if (biased <= 0) {  // denormal: exponent field 0 stands for 2^(1 - bias)
            // Below the smallest normal exponent, the mantissa is shifted right by 1 − biased more
            // bits, which keeps value = mantissa·2^(1 − bias − 63).
            shift += biased - 1;
            biased = 0;
        }
        mantissa = shift > 0 ? static_cast<std::uint64_t>(std::ldexp(fraction, shift)) : 0;
        signAndExponent |= static_cast<std::uint16_t>(biased);
    }
    ExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    bytes[8] = static_cast<std::uint8_t>(signAndExponent);
    bytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
    return bytes;
}

Extended DecodeExtended(const ExtendedBytes& bytes) {
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i) mantissa |= std::uint64_t{bytes[i]} << (8 * i);
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biased = signAndExponent & exponentAll;
    Extended magnitude;
    if (biased == exponentAll) {
        // Shifting out the integer bit leaves the fraction bits: all zero means infinity, and
        // anything else means NaN.
        magnitude = (mantissa << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                         : std::numeric_limits<Extended>::quiet_NaN();
    } else {
        // value = mantissa·2^(biased − 16383 − 63), with 1 used for a biased 0; biased 16383 with
        // only the mantissa's top bit set gives 2^63·2^-63 = 1.0.
        const int exponent = (biased == 0 ? 1 : biased) - exponentBias - 63;
        magnitude = std::ldexp(static_cast<Extended>(mantissa), exponent);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace voz
