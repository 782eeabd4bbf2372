/*
 * Checks the single-byte conversion between the ANSI and OEM Cyrillic code pages in both
 * directions, for strings and for single characters. A byte with no equivalent becomes '?', and
 * every byte that does map must map back to itself.
 */
#include "base/oem_code_page.h"

#include <gtest/gtest.h>

namespace voz {
namespace {

TEST(OemCodePage, MapsCyrillicBothWays) {
    struct Case {
        const char* name;
        std::string ansi;
        std::string oem;
    };
    const Case cases[] = {
        {"ascii unchanged", "Abc 123\r\n", "Abc 123\r\n"},
        {"upper А..Я", "\xC0\xDF", "\x80\x9F"},
        {"lower а..п", "\xE0\xEF", "\xA0\xAF"},
        {"lower р..я", "\xF0\xFF", "\xE0\xEF"},
        {"Ё ё", "\xA8\xB8", "\xF0\xF1"},
        {"№ and degree", "\xB9\xB0", "\xFC\xF8"},
        {"no-break space", "\xA0", "\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharToOem(c.ansi), c.oem) << c.name;
        EXPECT_EQ(OemToChar(c.oem), c.ansi) << c.name;
    }
}

TEST(OemCodePage, CharacterWithoutEquivalentBecomesQuestionMark) {
    EXPECT_EQ(CharToOem(std::string("\x80\x98\xAB")), "???");  // Ђ, unassigned, «
    EXPECT_EQ(OemToChar(std::string("\xB0\xC4\xDB")), "???");  // box drawing and blocks
}

TEST(OemCodePage, EveryMappedCharacterMapsBack) {
    // All 256 byte values are tried in both directions.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char oem = CharToOem(c);
        // A '?' result may be an unmapped byte, so only other results are required to round-trip.
        if (oem != '?') {
            EXPECT_EQ(OemToChar(oem), c) << b;
        }
        const char ansi = OemToChar(c);
        if (ansi != '?') {
            EXPECT_EQ(CharToOem(ansi), c) << b;
        }
    }
}

}  // namespace
}  // namespace voz
