/*
 * Pins the text-to-number conversions: which integer and float spellings are accepted, the exact
 * ConversionError message for the rest, and how FloatToStrF rounds to fixed decimals.
 */
#include <gtest/gtest.h>

#include "base/number_text.h"

namespace voz {
namespace {

// Both "$" and "0x" mark hex. Hex with all 32 bits set wraps to -1, while decimal beyond the int32
// range is refused in the next test.
TEST(StrToIntTest, ReadsWhatAFieldMayHold) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"5", 5},
        {"  12", 12},
        {"-7", -7},
        {"+7", 7},
        {"$1F", 31},
        {"0x10", 16},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToIntTest, RejectsOtherTextWithThePlatformMessage) {
    // Trailing spaces, bare prefixes, a lone sign and anything past 32 bits are all refused,
    // though leading spaces are allowed.
    for (const char* text : {"", " ", "abc", "12 ", "1.5", "-", "2147483648", "-2147483649", "$",
                             "0x", "$100000000", "1 2"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
    EXPECT_EQ(StrToIntDef("x", 40), 40);
    EXPECT_EQ(StrToIntDef("300", 40), 300);
}

TEST(StrToFloatTest, ReadsDecimalFractionsWithEitherSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat("915.5"), 915.5);
    EXPECT_DOUBLE_EQ(StrToFloat("868,25"), 868.25);
    // Unlike StrToInt, this accepts spaces on both sides, and a comma also works as the decimal
    // separator.
    EXPECT_DOUBLE_EQ(StrToFloat(" 1e3 "), 1000.0);
    EXPECT_DOUBLE_EQ(StrToFloat("+2"), 2.0);
    EXPECT_DOUBLE_EQ(StrToFloat("-0.5"), -0.5);
    for (const char* text : {"", "abc", "inf", "nan", "+-5", "1.2.3", "0x1p3", "5 5"}) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(FloatToStrFTest, ShowsFixedDecimals) {
    EXPECT_EQ(FloatToStrF(255 / 43.0, 1), "5.9");
    EXPECT_EQ(FloatToStrF(173 / 43.0, 1), "4.0");
    EXPECT_EQ(FloatToStrF(868, 3), "868.000");
    // Rounding keeps the sign, so -0.25 at no decimals prints "-0".
    EXPECT_EQ(FloatToStrF(-0.25, 0), "-0");
}

}  // namespace
}  // namespace voz
