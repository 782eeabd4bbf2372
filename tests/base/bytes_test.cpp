/*
 * Checks the hex helpers: toHex gives upper-case digits with an optional separator between bytes.
 * fromHex takes either case, with blanks allowed only between byte pairs, and fails on any other
 * text.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

namespace voz {
namespace {

TEST(Hex, FormatsUpperCaseWithOptionalSeparator) {
    EXPECT_EQ(toHex(std::string("\xFF\x00\xab", 3)), "FF00AB");
    EXPECT_EQ(toHex(std::string("\x01\x02", 2), " "), "01 02");
    EXPECT_EQ(toHex(""), "");
}

TEST(Hex, ParsesEitherCaseAndBlanksBetweenBytes) {
    EXPECT_EQ(fromHex("ff00Ab"), std::string("\xFF\x00\xAB", 3));
    EXPECT_EQ(fromHex(" 01 02\t03\n"), std::string("\x01\x02\x03"));
    EXPECT_EQ(fromHex(""), std::string());
}

TEST(Hex, RejectsMalformedText) {
    for (const char* bad : {"F", "0 1", "GG", "12 3", "0x12"}) EXPECT_FALSE(fromHex(bad)) << bad;
}

}  // namespace
}  // namespace voz
