/*
 * Converts numeric fields held as hex text, two characters per byte, to and from Extended values
 * in nine layouts: binary and BCD integers in either byte order, and three BCD floating formats.
 * DecodeValue checks that the field lies inside the text, cuts out its 2*size characters and
 * passes them to decodeInteger or to a float decoder. EncodeValue does the reverse; for floats,
 * splitDecimal first yields significant digits and an exponent, and fitExponent clamps that
 * exponent to the layout's range. ReadHexValue and WriteHexValue turn a byte offset into a
 * character offset and check it against the buffer. Failures come back as in-band values or an
 * empty string, never as exceptions.
 */
#include "adapters/value_codec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "adapters/hex_text.h"
#include "base/bytes.h"

namespace voz {

namespace {

// Wider integer fields cannot fit 64 bits, so decodeInteger gives NoValue for them. It is also the
// width at which vcSigned needs no manual sign extension.
constexpr int LargestIntegerField = 8;

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}

bool allDecimal(std::string_view digits) {
    for (char c : digits) {
        if (!isDecimal(c)) return false;
    }
    return true;
}

// The digits as an unsigned number in base 10 or 16; nothing when a character is no digit
// of that base or the number overflows 64 bits.
std::optional<std::uint64_t> parseDigits(std::string_view digits, unsigned base) {
    std::uint64_t value = 0;
    for (char c : digits) {
        // A negative d marks a character that is not a digit of the base. hexValue is relied on to
        // return such a value for non-hex input.
        const int d = base == 10 ? (isDecimal(c) ? c - '0' : -1) : hexValue(c);
        if (d < 0) return std::nullopt;
        // Overflow test without overflowing: value*base + d fits exactly when value <= (max -
        // d)/base. Sixteen 'F' digits give the 64-bit maximum, and a seventeenth fails.
        if (value > (std::numeric_limits<std::uint64_t>::max() - d) / base) return std::nullopt;
        value = value * base + static_cast<unsigned>(d);
    }
    return value;
}

// Sizes 1..4 hold a 32-bit value, 5..8 a 64-bit one.
bool isWide(int size) {
    return size > 4;
}

Extended fromBits(std::uint64_t bits, int size, bool signed32) {
    // Sizes 5..8 read the 64-bit pattern as signed. An 8-byte field of all 'F' therefore decodes
    // as -1 whatever the codec, while sizes 5..7 can never set bit 63.
    if (isWide(size)) return static_cast<Extended>(static_cast<std::int64_t>(bits));
    const auto low = static_cast<std::uint32_t>(bits);
    // For sizes 1..4, only the low 32 bits count. FFFFFFFF is -1 when signed32 is set and
    // 4294967295 otherwise.
    return signed32 ? static_cast<Extended>(static_cast<std::int32_t>(low))
                    : static_cast<Extended>(low);
}

Extended decodeInteger(std::string_view field, int codec, int size) {
    if (size > LargestIntegerField) return NoValue;
    // Little-endian codecs are reordered so that parseDigits sees the most significant digit
    // first. For example, vcUnsigned size 2 "3412" becomes "1234", giving 0x1234 = 4660.
    const bool mostSignificantFirst =
        codec == vcUnsignedBE || codec == vcUnsignedBE2 || codec == vcBcdBE;
    const std::string ordered =
        mostSignificantFirst ? std::string(field) : SwapHexBytes(field, size);
    const bool decimal = codec == vcBcd || codec == vcBcdBE;
    const auto parsed = parseDigits(ordered, decimal ? 10 : 16);
    // Digits that do not parse give 0 for every integer codec except vcBcdBE, which gives NoValue.
    if (!parsed) return codec == vcBcdBE ? NoValue : 0;
    std::uint64_t bits = *parsed;
    // Two's-complement sign extension for fields narrower than 8 bytes. For size 2, signBit is
    // 0x8000, so 0xFFFE gets all higher bits set and becomes -2.
    if (codec == vcSigned && size < LargestIntegerField) {
        const std::uint64_t signBit = std::uint64_t{1} << (8 * size - 1);
        if (bits & signBit) bits |= ~((signBit << 1) - 1);
        // Sizes 1..4 go through int32 and sizes 5..7 through int64; the bits are already
        // sign-extended, so either cast keeps the value.
        return isWide(size) ? static_cast<Extended>(static_cast<std::int64_t>(bits))
                            : static_cast<Extended>(static_cast<std::int32_t>(bits));
    }
    // BCD digits are the decimal value itself. vcBcd size 2 "3412" reads as 1234, with no sign.
    if (decimal) return static_cast<Extended>(bits);
    // Apart from vcSigned, only vcUnsignedBE2 treats a 4-byte result as signed.
    return fromBits(bits, size, codec == vcSigned || codec == vcUnsignedBE2);
}

// ±0.<digits> × 10^exponent, correctly rounded; no digits (or only zeros) is 0.
Extended decimalFraction(bool negative, std::string_view digits, int exponent) {
    // Returning early also keeps from_chars away from a text that has no digits after the point.
    if (digits.find_first_not_of('0') == std::string_view::npos) return 0;
    // from_chars parses the scientific text with correct rounding. For example, digits "125" with
    // exponent 2 become "0.125e2", which is 12.5.
    const std::string text = "0." + std::string(digits) + "e" + std::to_string(exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -static_cast<Extended>(value) : static_cast<Extended>(value);
}

Extended decodeFloatBcd(std::string_view field, int size) {
    if (size < 2) return NoValue;
    // The last byte is the exponent, biased by 128. An exponent byte of 0 means the value is zero,
    // whatever the mantissa holds.
    const auto exponentByte = parseDigits(field.substr(2 * size - 2), 16);
    if (!exponentByte) return NoValue;
    if (*exponentByte == 0) return 0;
    const std::string_view stored = field.substr(0, 2 * size - 2);
    // Mantissa bytes are stored least significant first. After reordering, the first digit is the
    // sign digit, and it is '0' for positive values.
    std::string mantissa = SwapHexBytes(stored, size - 1);
    if (!allDecimal(mantissa)) return NoValue;
    const bool negative = mantissa[0] != '0';
    // For a negative value, the digits are rebuilt from the stored bytes through TensComplement
    // before they are read.
    if (negative) mantissa = SwapHexBytes(TensComplement(stored, size - 1), size - 1);
    // The +1 accounts for the leading sign digit inside the mantissa. For size 3, mantissa "0125"
    // with exponent byte 0x82 (130) gives 0.0125e3 = 12.5.
    return decimalFraction(negative, mantissa, static_cast<int>(*exponentByte) - 128 + 1);
}

// The digits of bytes size-2 down to 0, most significant first.
std::string lowerBytesMsbFirst(std::string_view field, int size) {
    return SwapHexBytes(field.substr(0, 2 * size - 2), size - 1);
}

Extended decodeFloatBcdNibble(std::string_view field, int size) {
    // The last character is the exponent nibble, biased by 8. The character before it holds the
    // first digit, followed by the lower bytes. "251A" gives digits "125" and exponent 10-8 = 2,
    // so 12.5.
    const int x = hexValue(field.back());
    const std::string digits =
        std::string(field.substr(2 * size - 2, 1)) + lowerBytesMsbFirst(field, size);
    if (x < 0 || !allDecimal(digits)) return NoValue;
    return decimalFraction(false, TrimZeros(digits, TrimSide::Leading), x - 8);
}

Extended decodeFloatBcdSigned(std::string_view field, int size) {
    // The last byte carries a sign digit and an exponent nibble, and any non-zero sign digit means
    // negative. For size 3, "25019A" gives digits "125", sign '9' and exponent 2, so -12.5.
    const char sign = field[2 * size - 2];
    const int x = hexValue(field.back());
    const std::string digits = lowerBytesMsbFirst(field, size);
    if (x < 0 || !isDecimal(sign) || !allDecimal(digits)) return NoValue;
    return decimalFraction(sign != '0', TrimZeros(digits, TrimSide::Leading), x - 8);
}

// A value split into up to 15 significant decimal digits d1 d2 ... (no trailing zeros) and
// the exponent e of 0.d1d2... × 10^e.
struct DecimalDigits {
    bool negative = false;
    // Empty digits stand for zero. splitDecimal produces them for 0 and NaN, and fitExponent
    // produces them for values too small for the field.
    std::string digits;
    int exponent = 0;
};

DecimalDigits splitDecimal(Extended value) {
    const double v = static_cast<double>(value);
    DecimalDigits out;
    // Zero and NaN leave digits empty, and every float encoder writes empty digits as a zero
    // field.
    if (v == 0 || std::isnan(v)) return out;
    out.negative = v < 0;
    if (std::isinf(v)) {
        // Infinity gets an exponent above any field's range, so fitExponent turns it into the
        // field's largest magnitude.
        out.digits = std::string(15, '9');
        out.exponent = std::numeric_limits<int>::max();
        return out;
    }
    char text[32];
    // %.14e prints 15 significant digits, one before the point. 12.5 prints as
    // "1.25000000000000e+01".
    std::snprintf(text, sizeof text, "%.14e", std::fabs(v));  // d.dddddddddddddde±x
    const std::string_view t(text);
    const std::size_t e = t.find('e');
    out.digits = std::string(1, t[0]) + std::string(t.substr(2, e - 2));
    // The first digit of a non-zero value is never '0', so find_last_not_of always finds a
    // character. "125000000000000" becomes "125".
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    int power = 0;
    // The '+' is skipped because from_chars does not accept a leading plus sign.
    const char* start = t.data() + e + 1 + (t[e + 1] == '+' ? 1 : 0);
    std::from_chars(start, t.data() + t.size(), power);
    // Converts d.ddd × 10^p into 0.dddd × 10^(p+1). 1.25e+01 becomes exponent 2.
    out.exponent = power + 1;
    return out;
}

// A value whose exponent lies beyond the field's range becomes the field's largest
// magnitude (too large) or 0 (too small) rather than a number of the wrong size.
DecimalDigits fitExponent(DecimalDigits d, int lowest, int highest) {
    if (d.digits.empty()) return d;
    // For the nibble formats (range -8..7), 1e9 has exponent 10 and becomes fifteen 9s at exponent
    // 7. 1e-10 has exponent -9 and becomes zero.
    if (d.exponent > highest) {
        d.digits = std::string(15, '9');
        d.exponent = highest;
    } else if (d.exponent < lowest) {
        return {};
    }
    return d;
}

char hexDigit(int value) {
    // Only the low nibble is used, so an exponent byte can be passed whole for its low digit and
    // shifted right by 4 for its high digit.
    return "0123456789ABCDEF"[value & 0x0F];
}

std::string encodeFloatBcd(int size, Extended value) {
    // The range -128..121 keeps exponent+128 within one byte.
    const DecimalDigits d = fitExponent(splitDecimal(value), -128, 121);
    // The "0" takes the sign-digit place that decodeFloatBcd expects in front of the digits.
    std::string mantissa = SwapHexBytes(PadDigits("0" + d.digits, size - 1, true), size - 1);
    if (d.negative) mantissa = TensComplement(mantissa, size - 1);
    const int exponentByte = d.exponent + 128;
    // The biased exponent is written as two hex digits; exponent 2 gives 130, written "82".
    return mantissa + hexDigit(exponentByte >> 4) + hexDigit(exponentByte);
}

std::string encodeFloatBcdNibble(int size, Extended value) {
    const DecimalDigits d = fitExponent(splitDecimal(value), -8, 7);
    // The sign is dropped because this layout has none. After SwapHexBytes, the first digit and
    // the exponent nibble end up in the last byte, which is where decodeFloatBcdNibble reads them.
    const std::string digits = PadDigits(d.digits, size, true);
    const std::string field = digits.substr(0, 1) + hexDigit(d.exponent + 8) +
                              digits.substr(1, 2 * static_cast<std::size_t>(size) - 2);
    return SwapHexBytes(field, size);
}

std::string encodeFloatBcdSigned(int size, Extended value) {
    const DecimalDigits d = fitExponent(splitDecimal(value), -8, 7);
    // A negative value gets sign digit '9'. A value that rounded to zero keeps '0', so it never
    // reads back as a negative zero.
    const char sign = d.negative && !d.digits.empty() ? '9' : '0';
    const std::string field =
        std::string(1, sign) + hexDigit(d.exponent + 8) + PadDigits(d.digits, size - 1, true);
    return SwapHexBytes(field, size);
}

// Truncated toward zero; NaN is 0 and values beyond 64 bits saturate.
std::int64_t truncateToInt64(Extended value) {
    if (std::isnan(value)) return 0;
    constexpr Extended limit = 9223372036854775808.0L;  // 2^63
    // 2^63 and above saturate to INT64_MAX; anything below -2^63 saturates to INT64_MIN.
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string hexText(std::uint64_t bits, int minDigits) {
    std::string text;
    // The do-while makes a zero value produce "0" rather than an empty text.
    do {
        text.insert(text.begin(), hexDigit(static_cast<int>(bits & 0x0F)));
        bits >>= 4;
    } while (bits != 0);
    // Pads on the left only; a longer text is kept whole. hexText(0x1A, 4) gives "001A".
    if (static_cast<int>(text.size()) < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

std::string encodeInteger(int codec, int size, Extended value) {
    // A field of up to 4 bytes takes the low 32 bits of the value, a wider one all 64.
    std::int64_t v = truncateToInt64(value);
    // For fields of 4 bytes or fewer, the value is folded to 32 bits: 2^32+5 becomes 5, and
    // 4294967295 becomes -1.
    if (!isWide(size)) v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    std::string digits;
    if (codec == vcBcd || codec == vcBcdBE) {
        // BCD has no sign; a negative value is written as 0 to keep the text decimal.
        digits = PadDigits(std::to_string(v < 0 ? 0 : v), size, false);
        return codec == vcBcdBE ? digits : SwapHexBytes(digits, size);
    }
    const int width = 2 * size;
    if (codec == vcSigned && v < 0) {
        // Two's complement in size bytes: the 64-bit pattern, cut or extended with F.
        digits = hexText(static_cast<std::uint64_t>(v), 16);
        // For -2 in a 2-byte field, "FFFFFFFFFFFFFFFE" is cut to "FFFE". Fields wider than 8 bytes
        // get extra 'F' digits in front.
        digits = width <= 16 ? digits.substr(16 - width) : std::string(width - 16, 'F') + digits;
    } else {
        const std::uint64_t bits =
            isWide(size) ? static_cast<std::uint64_t>(v) : static_cast<std::uint32_t>(v);
        // A narrow field takes the unsigned low 32 bits, so -1 stored as vcUnsigned size 4 becomes
        // FFFFFFFF. A number with too many digits keeps its leftmost digits.
        digits = PadDigits(hexText(bits, width), size, false);
    }
    // vcUnsignedBE is swapped here too, so it is written least significant byte first, unlike how
    // it is decoded.
    return SwapHexBytes(digits, size);
}

}  // namespace

bool IsFloatCodec(int codec) {
    return codec == vcFloatBcd || codec == vcFloatBcdNibble || codec == vcFloatBcdSigned;
}

Extended DecodeValue(std::string_view text, int codec, int size) {
    // Size 0, sizes over 255 and texts shorter than the field all fail the same check.
    const bool fits =
        size >= 1 && size <= MaxFieldSize && text.size() >= 2 * static_cast<std::size_t>(size);
    // The too-short case alone returns -1 for vcBcdBE rather than NoValue.
    if (codec == vcBcdBE && !fits) return -1;
    if (!fits) return NoValue;
    // Characters after the field are ignored.
    const std::string_view field = text.substr(0, 2 * static_cast<std::size_t>(size));
    switch (codec) {
        case vcBcd:
        case vcUnsigned:
        case vcSigned:
        case vcUnsignedBE:
        case vcUnsignedBE2:
        case vcBcdBE:
            // vcUnsignedBE2 is decoded here, although EncodeValue has no case for it.
            return decodeInteger(field, codec, size);
        case vcFloatBcd:
            return decodeFloatBcd(field, size);
        case vcFloatBcdNibble:
            return decodeFloatBcdNibble(field, size);
        case vcFloatBcdSigned:
            return decodeFloatBcdSigned(field, size);
        default:
            return NoValue;
    }
}

std::string EncodeValue(int codec, int size, Extended value) {
    if (size < 1 || size > MaxFieldSize) return {};
    switch (codec) {
        case vcBcd:
        case vcUnsigned:
        case vcSigned:
        case vcUnsignedBE:
        case vcBcdBE:
            return encodeInteger(codec, size, value);
        case vcFloatBcd:
            return encodeFloatBcd(size, value);
        case vcFloatBcdNibble:
            return encodeFloatBcdNibble(size, value);
        case vcFloatBcdSigned:
            return encodeFloatBcdSigned(size, value);
        // vcUnsignedBE2 falls here and encodes as an empty string.
        default:
            return {};
    }
}

Extended ReadHexValue(std::string_view buffer, std::size_t start, int codec, int size) {
    // Byte offset b becomes character 2b. A start past the end gives an empty text, which
    // DecodeValue treats as too short.
    const std::size_t from = start > buffer.size() / 2 ? buffer.size() : 2 * start;
    return DecodeValue(buffer.substr(from), codec, size);
}

bool WriteHexValue(std::string& buffer, std::size_t start, int codec, int size, Extended value) {
    // Checking start against size/2 first keeps the subtraction below from wrapping. For example,
    // a 10-character buffer with start 4 and size 2 has 2 characters left, fewer than the 4
    // needed, so the call returns false.
    if (size < 0 || start > buffer.size() / 2) return false;
    const std::size_t width = 2 * static_cast<std::size_t>(size);
    if (buffer.size() - 2 * start < width) return false;
    const std::string digits = EncodeValue(codec, size, value);
    // Only digits.size() characters are replaced, so an empty encoding leaves the buffer as it was
    // while the function still returns true.
    buffer.replace(2 * start, digits.size(), digits);
    return true;
}

}  // namespace voz
