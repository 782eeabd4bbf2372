/*
 * Tests the value codecs that turn numbers into and out of hex digit fields. DecodeValue reads a
 * field of a given codec and byte size into an Extended, and EncodeValue writes one. ReadHexValue
 * and WriteHexValue do the same at a byte offset in a buffer. Tables fix each codec's byte order,
 * sign handling and float layout, and the per-codec value a failure comes back as. A seeded test
 * checks that encoding then decoding returns any value that fits the field.
 */
#include "adapters/value_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace voz {
namespace {

struct DecodeCase {
    const char* name;
    const char* text;
    int codec;
    int size;
    // The expected decode; in the failure table, the value the failure must come back as.
    Extended value;
};

// Integer codecs read least significant byte first unless BE: "563412" is 123456. vcUnsignedBE2
// reads four bytes as signed but two bytes as unsigned, and eight bytes of vcUnsigned read as a
// signed 64-bit number. In the negative float BCD case the first four bytes are the ten's
// complement of the positive case's, as TensComplement computes, with the same last byte. A last
// byte of 00, or a zero mantissa, reads as 0. Text beyond the field size is ignored.
TEST(DecodeValue, FieldLayouts) {
    const DecodeCase cases[] = {
        {"bcd lsb first", "563412", vcBcd, 3, 123456},
        {"bcd msb first", "123456", vcBcdBE, 3, 123456},
        {"bcd eight bytes", "9999999999999999", vcBcd, 8, 9999999999999999.0L},
        {"unsigned 32", "FFFFFFFF", vcUnsigned, 4, 4294967295.0L},
        {"signed 32", "FFFFFFFF", vcSigned, 4, -1},
        {"be2 signed 32", "FFFFFFFF", vcUnsignedBE2, 4, -1},
        {"be unsigned 32", "FFFFFFFF", vcUnsignedBE, 4, 4294967295.0L},
        {"unsigned lsb first", "3412", vcUnsigned, 2, 0x1234},
        {"be reads msb first", "3412", vcUnsignedBE, 2, 0x3412},
        {"be2 short field stays unsigned", "FFFF", vcUnsignedBE2, 2, 0xFFFF},
        {"signed two bytes", "FEFF", vcSigned, 2, -2},
        {"signed three bytes", "000080", vcSigned, 3, -8388608},
        {"signed three positive", "FFFF7F", vcSigned, 3, 8388607},
        {"signed five bytes", "FFFFFFFFFF", vcSigned, 5, -1},
        {"unsigned eight is signed 64", "FFFFFFFFFFFFFFFF", vcUnsigned, 8, -1},
        {"unsigned five", "0000000001", vcUnsigned, 5, 4294967296.0L},
        {"signed eight", "0000000000000080", vcSigned, 8, -9223372036854775807.0L - 1},
        {"lower-case hex", "ff00", vcUnsigned, 2, 0xFF},
        {"float bcd", "0045230183", vcFloatBcd, 5, 123.45L},
        {"float bcd negative", "0055769883", vcFloatBcd, 5, -123.45L},
        {"float bcd zero exponent", "1234567800", vcFloatBcd, 5, 0},
        {"float bcd zero mantissa", "0000000085", vcFloatBcd, 5, 0},
        {"float bcd small", "0000000175", vcFloatBcd, 5, 1e-12L},
        {"float nibble", "45231B", vcFloatBcdNibble, 3, 123.45L},
        {"float nibble negative exponent", "0065", vcFloatBcdNibble, 2, 0.0006L},
        {"float signed", "452318", vcFloatBcdSigned, 3, -0.2345L},
        {"float signed positive", "452308", vcFloatBcdSigned, 3, 0.2345L},
        {"text longer than the field", "563412FFFF", vcBcd, 3, 123456},
    };
    for (const DecodeCase& c : cases) {
        const Extended v = DecodeValue(c.text, c.codec, c.size);
        if (IsFloatCodec(c.codec)) {
            // Floats are compared after rounding to double, since the long double decoded from
            // decimal digits need not equal the literal's long double exactly.
            EXPECT_EQ(static_cast<double>(v), static_cast<double>(c.value)) << c.name;
        } else {
            EXPECT_EQ(v, c.value) << c.name;
        }
    }
}

// Failures come back in band with values that differ by codec and fault. Most give NoValue, but
// vcBcdBE gives -1 for short, empty or zero-size input and NoValue only for a hex letter. The
// integer codecs vcBcd, vcUnsigned, vcSigned and vcUnsignedBE2 give 0 for a non-hex digit, so 0
// cannot tell a bad field from a zero one.
TEST(DecodeValue, FailuresComeBackInBand) {
    const DecodeCase cases[] = {
        {"short bcd", "5634", vcBcd, 3, NoValue},
        {"short unsigned", "FF", vcUnsigned, 2, NoValue},
        {"short float", "00452301", vcFloatBcd, 5, NoValue},
        {"empty text", "", vcUnsigned, 1, NoValue},
        {"size 0", "FF", vcUnsigned, 0, NoValue},
        {"codec 9", "FF", 9, 1, NoValue},
        {"codec 255", "FF", 255, 1, NoValue},
        {"short bcd be", "12", vcBcdBE, 3, -1},
        {"bcd be size 0", "12", vcBcdBE, 0, -1},
        {"bcd be empty", "", vcBcdBE, 1, -1},
        {"bcd be hex letter", "1A", vcBcdBE, 1, NoValue},
        {"bcd hex letter", "1A", vcBcd, 1, 0},
        {"unsigned not hex", "G1", vcUnsigned, 1, 0},
        {"signed not hex", "-1", vcSigned, 1, 0},
        {"be2 not hex", "ZZ", vcUnsignedBE2, 1, 0},
        {"float bcd size 1", "83", vcFloatBcd, 1, NoValue},
        {"float bcd letter in mantissa", "0A45230183", vcFloatBcd, 5, NoValue},
        {"float bcd exponent not hex", "00452301G3", vcFloatBcd, 5, NoValue},
        {"float nibble exponent not hex", "452X", vcFloatBcdNibble, 2, NoValue},
        {"float signed sign not decimal", "45A9", vcFloatBcdSigned, 2, NoValue},
        {"integer field wider than 8 bytes", "000000000000000000", vcUnsigned, 9, NoValue},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(DecodeValue(c.text, c.codec, c.size), c.value) << c.name;
    }
}

struct EncodeCase {
    const char* name;
    int codec;
    int size;
    Extended value;
    const char* text;
};

// Encoding writes least significant byte first even for vcUnsignedBE, unlike its decoder. BCD
// keeps the leftmost digits (12345 in two bytes keeps 1234, written 3412), truncates fractions and
// writes negatives as zero. Float layouts saturate when too large and give the zero pattern when
// too small. vcUnsignedBE2 and unknown codecs give empty text, a huge integer becomes
// 0x7FFFFFFFFFFFFFFF and NaN becomes zero.
TEST(EncodeValue, FieldLayouts) {
    const EncodeCase cases[] = {
        {"signed two bytes", vcSigned, 2, -2, "FEFF"},
        {"signed four bytes", vcSigned, 4, -2, "FEFFFFFF"},
        {"signed eight bytes", vcSigned, 8, -2, "FEFFFFFFFFFFFFFF"},
        {"unsigned lsb first", vcUnsigned, 2, 0x1234, "3412"},
        {"be encodes lsb first too", vcUnsignedBE, 2, 0x1234, "3412"},
        {"bcd cut to leftmost digits", vcBcd, 2, 12345, "3412"},
        {"bcd", vcBcd, 3, 123456, "563412"},
        {"bcd be", vcBcdBE, 3, 123456, "123456"},
        {"bcd truncates toward zero", vcBcd, 2, 99.9L, "9900"},
        {"negative bcd written as zero", vcBcd, 2, -5, "0000"},
        {"unsigned five bytes keeps 64 bits", vcUnsigned, 5, 4294967296.0L, "0000000001"},
        {"float bcd", vcFloatBcd, 5, 123.45L, "0045230183"},
        {"float bcd negative", vcFloatBcd, 5, -123.45L, "0055769883"},
        {"float bcd zero", vcFloatBcd, 3, 0, "000080"},
        {"float bcd too large saturates", vcFloatBcd, 3, 1e200L, "9909F9"},
        {"float bcd too small is zero", vcFloatBcd, 3, 1e-200L, "000080"},
        {"float nibble", vcFloatBcdNibble, 3, 123.45L, "45231B"},
        {"float nibble too large", vcFloatBcdNibble, 2, 1e9L, "999F"},
        {"float signed", vcFloatBcdSigned, 3, -0.2345L, "452398"},
        {"float signed zero has no sign", vcFloatBcdSigned, 2, -0.0L, "0008"},
        {"size 0", vcUnsigned, 0, 5, ""},
        {"codec 7 has no encoder", vcUnsignedBE2, 4, 5, ""},
        {"codec 9", 9, 2, 5, ""},
        {"huge integer saturates", vcUnsigned, 8, 1e200L, "FFFFFFFFFFFFFF7F"},
        {"not a number", vcUnsigned, 2, std::nanl(""), "0000"},
    };
    for (const EncodeCase& c : cases) {
        EXPECT_EQ(EncodeValue(c.codec, c.size, c.value), c.text) << c.name;
    }
}

// Values that fit their field come back unchanged; floats to the digits the field keeps.
TEST(ValueCodec, SeededRoundTripsPerCodecAndSize) {
    // A fixed seed makes a failing round reproducible.
    std::mt19937_64 random(20261212);
    for (int size = 1; size <= 8; ++size) {
        const int bits = 8 * size;
        for (int round = 0; round < 200; ++round) {
            const std::uint64_t raw = random();
            // Keeps the low 8 * size bits; 64 bits is handled apart because shifting by 64 is
            // undefined.
            const std::uint64_t mask = bits == 64 ? ~0ULL : (1ULL << bits) - 1;
            // 10^(2 * size) bounds a BCD field: three bytes hold up to 999999.
            const auto decimalLimit = static_cast<std::uint64_t>(std::pow(10.0L, 2 * size));
            // For eight bytes the value is shifted right once to stay below 2^63, since that field
            // decodes as a signed 64-bit number.
            const auto fieldUnsigned =
                static_cast<Extended>(size == 8 ? static_cast<std::int64_t>(raw >> 1)
                                                : static_cast<std::int64_t>(raw & mask));
            const auto bcd = static_cast<Extended>(raw % decimalLimit);
            // Subtracting half the range centres the value on zero: for one byte, 0..255 becomes
            // -128..127.
            const std::int64_t signedValue =
                static_cast<std::int64_t>(raw & mask) -
                (bits == 64 ? 0 : static_cast<std::int64_t>(mask / 2 + 1));
            const Extended fieldSigned = size == 8
                                             ? static_cast<Extended>(static_cast<std::int64_t>(raw))
                                             : static_cast<Extended>(signedValue);
            // Each integer codec must return the exact value at the same size.
            EXPECT_EQ(DecodeValue(EncodeValue(vcBcd, size, bcd), vcBcd, size), bcd) << size;
            EXPECT_EQ(DecodeValue(EncodeValue(vcBcdBE, size, bcd), vcBcdBE, size), bcd) << size;
            EXPECT_EQ(DecodeValue(EncodeValue(vcUnsigned, size, fieldUnsigned), vcUnsigned, size),
                      fieldUnsigned)
                << size;
            EXPECT_EQ(DecodeValue(EncodeValue(vcSigned, size, fieldSigned), vcSigned, size),
                      fieldSigned)
                << size;
        }
    }
    for (int size = 2; size <= 8; ++size) {
        for (int round = 0; round < 200; ++round) {
            // As many significant digits as each float layout keeps.
            const struct {
                int codec;
                int digits;
                int lowest;
                int highest;
                bool sign;
            } layouts[] = {{vcFloatBcd, 2 * size - 3, -100, 100, true},
                           {vcFloatBcdNibble, 2 * size - 1, -8, 7, false},
                           {vcFloatBcdSigned, 2 * size - 2, -8, 7, true}};
            for (const auto& l : layouts) {
                // Capped at 15 digits so the mantissa survives the trip through double.
                const int digits = std::min(l.digits, 15);
                std::uniform_int_distribution<std::int64_t> mantissa(
                    static_cast<std::int64_t>(std::pow(10.0, digits - 1)),
                    static_cast<std::int64_t>(std::pow(10.0, digits)) - 1);
                std::uniform_int_distribution<int> exponent(l.lowest, l.highest);
                const bool negative = l.sign && (random() & 1);
                // Built as decimal text and parsed with stod, so the expected value is the double
                // nearest that decimal, which the decoded value must round to.
                const std::string text = (negative ? "-0." : "0.") +
                                         std::to_string(mantissa(random)) + "e" +
                                         std::to_string(exponent(random));
                const double value = std::stod(text);
                const Extended back = DecodeValue(EncodeValue(l.codec, size, value), l.codec, size);
                EXPECT_EQ(static_cast<double>(back), value)
                    << l.codec << " " << size << " " << text;
            }
        }
    }
}

// Offsets are byte indexes, so offset 2 starts at character 4. vcUnsignedBE2 reports success yet
// changes nothing, matching its empty encoding.
TEST(HexField, ReadAndWriteInsideBuffer) {
    std::string buffer(12, '0');
    EXPECT_TRUE(WriteHexValue(buffer, 2, vcUnsigned, 2, 0x1234));
    EXPECT_EQ(buffer, "000034120000");
    EXPECT_EQ(ReadHexValue(buffer, 2, vcUnsigned, 2), 0x1234);
    EXPECT_TRUE(WriteHexValue(buffer, 0, vcUnsignedBE2, 2, 7));  // writes nothing
    EXPECT_EQ(buffer, "000034120000");
}

// A field that would pass the end is refused and the buffer is untouched. Reads there give the
// codec's failure value, NoValue for vcUnsigned and -1 for vcBcdBE. The largest size_t offset must
// not wrap round into the buffer.
TEST(HexField, FieldOutsideBufferIsNeverTouched) {
    std::string buffer = "00000000";
    EXPECT_FALSE(WriteHexValue(buffer, 3, vcUnsigned, 2, 0xFFFF));
    EXPECT_FALSE(WriteHexValue(buffer, 100, vcUnsigned, 1, 1));
    EXPECT_EQ(buffer, "00000000");
    EXPECT_EQ(ReadHexValue(buffer, 3, vcUnsigned, 2), NoValue);
    EXPECT_EQ(ReadHexValue(buffer, 100, vcBcdBE, 1), -1);
    EXPECT_EQ(ReadHexValue(buffer, static_cast<std::size_t>(-1), vcUnsigned, 1), NoValue);
}

}  // namespace
}  // namespace voz
