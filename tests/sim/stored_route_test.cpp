/*
 * Checks that parseStoredRoute turns text such as "3= 7, 12" into a number and a list of bytes,
 * and returns nothing for malformed text.
 */
#include "sim/stored_route.h"

#include <gtest/gtest.h>

namespace voz::sim {
namespace {

TEST(StoredRouteTest, Parses) {
    const auto route = parseStoredRoute("3= 7, 12");
    ASSERT_TRUE(route);
    EXPECT_EQ(route->first, 3);
    EXPECT_EQ(route->second, (std::vector<std::uint8_t>{7, 12}));
    EXPECT_EQ(parseStoredRoute("255=2")->first, 255);
}

TEST(StoredRouteTest, RejectsMalformed) {
    // Each text breaks one rule: an absent part, an empty item after a comma, a value above 255,
    // or a non-digit. Streaming the text into the failure names the case.
    for (const char* text : {"", "3", "3=", "=2", "3=2,", "3=2,,4", "256=2", "3=300", "x=2"})
        EXPECT_FALSE(parseStoredRoute(text)) << text;
}

}  // namespace
}  // namespace voz::sim
