/*
 * Checks conversion between UTF-8 and Windows-1251. Every one of the 256 bytes survives a round
 * trip through UTF-8. The lenient conversion turns unmappable or malformed UTF-8 into '?', while
 * the exact one returns nullopt for such input.
 */
#include "base/code_page_1251.h"

#include <gtest/gtest.h>

namespace voz {
namespace {

TEST(CodePage1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(CodePage1251, Conversions) {
    const struct {
        const char* utf8;
        const char* cp1251;
    } cases[] = {
        {"ABC", "ABC"},
        {"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {"Ёё№", "\xA8\xB8\xB9"},
        {"€", "\x88"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
        EXPECT_EQ(Utf8ToCp1251Exact(c.utf8), c.cp1251) << c.utf8;
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
    }
}

TEST(CodePage1251, UnknownAndMalformedBecomeQuestionMarks) {
    const struct {
        const char* utf8;
        const char* cp1251;
    } cases[] = {
        {"日本", "??"},
        {"a\xC3", "a?"},     // cut short
        {"\x80z", "?z"},     // stray continuation
        {"\xD0\x41", "?A"},  // broken sequence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
        // The exact conversion takes none of them; a question mark typed is one.
        EXPECT_EQ(Utf8ToCp1251Exact(c.utf8), std::nullopt) << c.utf8;
    }
    // An exact result may still contain a '?', so a failed conversion shows as nullopt and never
    // as a question mark.
    EXPECT_EQ(Utf8ToCp1251Exact("?"), "?");
}

}  // namespace
}  // namespace voz
