/*
 * Tests the helpers that convert between byte strings, hex digit text and digit text, plus the
 * DecimalScale helpers. Most tests are tables of input and expected output. They fix the edge
 * behaviour of each helper: which ones give empty text on a bad count or position, which read
 * missing or broken bytes as zero, and which leave a buffer alone when a write would not fit.
 */
#include "adapters/hex_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "adapters/decimal_scale.h"

namespace voz {
namespace {

// The first n bytes come back in reverse order: "563412" with 3 gives "123456", and with 2 on a
// longer text only "5634" is used. A count of zero, a negative count or one past the text gives
// empty text.
TEST(HexText, SwapHexBytes) {
    EXPECT_EQ(SwapHexBytes("563412", 3), "123456");
    EXPECT_EQ(SwapHexBytes("56341299", 2), "3456");
    EXPECT_EQ(SwapHexBytes("5634", 0), "");
    EXPECT_EQ(SwapHexBytes("5634", 3), "");
    EXPECT_EQ(SwapHexBytes("5634", -1), "");
}

// Zeros go only from the side asked for, but a text of nothing but zeros keeps one "0". The empty
// text stays empty.
TEST(HexText, TrimZeros) {
    struct Case {
        const char* text;
        TrimSide side;
        const char* trimmed;
    };
    const Case cases[] = {
        {"000", TrimSide::Leading, "0"},
        {"1200", TrimSide::Trailing, "12"},
        {"0120", TrimSide::Both, "12"},
        {"000", TrimSide::Both, "0"},
        {"", TrimSide::Both, ""},
        {"0012", TrimSide::Trailing, "0012"},
        {"1000", TrimSide::Leading, "1000"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimZeros(c.text, c.side), c.trimmed) << c.text;
}

// The result is always n bytes, two digits each, and a zero value stays zero.
TEST(HexText, TensComplement) {
    struct Case {
        const char* text;
        int n;
        const char* complement;
    };
    const Case cases[] = {
        {"00452301", 4, "00557698"},  // 01234500 -> 98765500, least significant byte first
        {"00000000", 2, "0000"},
        {"01", 1, "99"},
        {"10", 1, "90"},
        {"A1", 1, "99"},    // the letter counts as 0, as in "01"
        {"00", 2, "0000"},  // missing digits count as 0
    };
    for (const Case& c : cases) EXPECT_EQ(TensComplement(c.text, c.n), c.complement) << c.text;
}

// Pads with zeros to 2n digits, on the left or on the right when the flag is set. A longer text
// keeps its leftmost 2n digits either way, and n = 0 gives empty text.
TEST(HexText, PadDigits) {
    EXPECT_EQ(PadDigits("12", 2, false), "0012");
    EXPECT_EQ(PadDigits("12", 2, true), "1200");
    EXPECT_EQ(PadDigits("12345", 2, false), "1234");
    EXPECT_EQ(PadDigits("12345", 2, true), "1234");
    EXPECT_EQ(PadDigits("", 1, true), "00");
    EXPECT_EQ(PadDigits("1", 0, true), "");
}

// The position counts characters, so writing at 3 fills characters 3..6. A write that would pass
// the end returns false and leaves the buffer as the last check shows.
TEST(HexText, BytesToHexWritesInsideBufferOnly) {
    std::string buffer = "........";
    EXPECT_TRUE(BytesToHex(std::string("\x01\xAB", 2), 3, buffer));
    EXPECT_EQ(buffer, "...01AB.");
    EXPECT_FALSE(BytesToHex("\x01\x02", 5, buffer));
    EXPECT_FALSE(BytesToHex("\x01", 100, buffer));
    EXPECT_EQ(buffer, "...01AB.");
}

// The position here starts at 1: 1 is the first digit, and 3 skips the "xx". Too few digits,
// position 0, a position past the end or a non-hex digit each give empty text rather than a
// partial result.
TEST(HexText, HexToBytes) {
    EXPECT_EQ(HexToBytes("3132", 1, 2), "12");
    EXPECT_EQ(HexToBytes("D6", 1, 1), "\xD6");
    EXPECT_EQ(HexToBytes("xx3132", 3, 2), "12");
    EXPECT_EQ(HexToBytes("d6", 1, 1), "\xD6");
    EXPECT_EQ(HexToBytes("313", 1, 2), "");
    EXPECT_EQ(HexToBytes("31", 0, 1), "");
    EXPECT_EQ(HexToBytes("31", 5, 1), "");
    EXPECT_EQ(HexToBytes("3G", 1, 1), "");
}

// The Oem page converts each character through the code page in both directions; AsIs copies the
// bytes unchanged.
TEST(HexText, TextThroughTheOemCodePage) {
    const std::string ansi = "\xCF\xF0\xE8\xE2\xE5\xF2 1";  // "Привет 1" in 1251
    const std::string oemHex = "8FE0A8A2A5E22031";
    EXPECT_EQ(TextToHex(ansi, TextPage::Oem), oemHex);
    EXPECT_EQ(TextToHex(ansi, TextPage::AsIs), "CFF0E8E2E5F22031");
    EXPECT_EQ(HexToText(oemHex, 8, TextPage::Oem), ansi);
    EXPECT_EQ(HexToText("CFF0", 2, TextPage::AsIs), "\xCF\xF0");
    EXPECT_EQ(TextToHex("\xAB", TextPage::Oem), "3F");  // « has no 866 equivalent
}

// Reads up to n bytes and keeps what was decoded before the first missing, broken or half byte. A
// count of 0 gives empty text.
TEST(HexText, HexToTextStopsAtFirstFailure) {
    EXPECT_EQ(HexToText("414243", 0, TextPage::AsIs), "");
    EXPECT_EQ(HexToText("414243", 5, TextPage::AsIs), "ABC");
    EXPECT_EQ(HexToText("4142X344", 4, TextPage::AsIs), "AB");
    EXPECT_EQ(HexToText("41424", 3, TextPage::AsIs), "AB");
}

// pos is a byte index. Each of the n bytes is read on its own, so a bad or missing pair becomes 00
// without touching its neighbours. The result is always 2n upper-case digits.
TEST(HexText, HexBytesAtReadsMissingOrBrokenBytesAsZero) {
    struct Case {
        const char* text;
        std::size_t pos;
        std::size_t n;
        const char* bytes;
    };
    const Case cases[] = {
        {"0a1B2c", 1, 2, "1B2C"},   {"0A1B2C", 2, 3, "2C0000"},  // past the end
        {"0A1B2", 2, 1, "00"},                                   // a lone digit is no byte
        {"0AZZ2C", 0, 3, "0A002C"}, {"", 5, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HexBytesAt(c.text, c.pos, c.n), c.bytes) << c.text;
}

// Only an even number of hex digits with nothing between them passes, and the empty text counts as
// even.
TEST(HexText, IsHexBytes) {
    EXPECT_TRUE(IsHexBytes(""));
    EXPECT_TRUE(IsHexBytes("0aFf"));
    EXPECT_FALSE(IsHexBytes("0aF"));
    EXPECT_FALSE(IsHexBytes("0a F1"));
    EXPECT_FALSE(IsHexBytes("G0"));
}

// pos counts bytes, so 1 starts at character 2. A write is all or nothing: odd digits, a non-hex
// digit or running past the end leave the buffer as it was. Empty hex at the end position
// succeeds.
TEST(HexText, WriteHexBytes) {
    struct Case {
        const char* name;
        std::size_t pos;
        const char* hex;
        bool written;
        const char* buffer;
    };
    const Case cases[] = {
        {"inside", 1, "ab0c", true, "00AB0C00"},        {"to the end", 2, "FFEE", true, "0000FFEE"},
        {"past the end", 3, "FFEE", false, "00000000"}, {"odd digits", 0, "ABC", false, "00000000"},
        {"no hex", 0, "0G", false, "00000000"},         {"nothing", 4, "", true, "00000000"},
    };
    for (const Case& c : cases) {
        std::string buffer = "00000000";
        EXPECT_EQ(WriteHexBytes(buffer, c.pos, c.hex), c.written) << c.name;
        EXPECT_EQ(buffer, c.buffer) << c.name;
    }
}

// ScaleBelowOne brings each finite value in these cases below one in magnitude, keeping the sign
// and leaving 0.5 as it is. IntPow takes the exponent first and the base second: (3, 2) is 2 cubed
// and (-2, 10) is one hundredth.
TEST(DecimalScale, ScaleBelowOneAndIntPow) {
    EXPECT_DOUBLE_EQ(static_cast<double>(ScaleBelowOne(12345)), 0.12345);
    EXPECT_DOUBLE_EQ(static_cast<double>(ScaleBelowOne(-10)), -0.1);
    EXPECT_DOUBLE_EQ(static_cast<double>(ScaleBelowOne(0.5)), 0.5);
    EXPECT_TRUE(std::isinf(static_cast<double>(ScaleBelowOne(HUGE_VALL))));
    EXPECT_EQ(IntPow(3, 2), 8);
    EXPECT_EQ(IntPow(-2, 10), 0.01L);
    EXPECT_EQ(IntPow(0, 7), 1);
    EXPECT_EQ(IntPow(257, 2), 2);  // the count is taken modulo 256
}

}  // namespace
}  // namespace voz
