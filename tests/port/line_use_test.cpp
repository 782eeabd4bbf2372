/*
 * Checks that LineUse lets one holder at a time claim the line, ignores releases from anyone else,
 * and fires OnChange only when the holder actually changes.
 */
#include <gtest/gtest.h>

#include "port/line_use.h"

namespace voz {
namespace {

TEST(LineUseTest, OnePartyHoldsTheLineAndOnlyItReleasesIt) {
    LineUse line;
    int changes = 0;
    line.OnChange.subscribe([&] { ++changes; });
    // Two distinct objects give two distinct owner pointers; their values play no part.
    const int modem = 0;
    const int concentrator = 0;

    EXPECT_TRUE(line.Claim(&modem));
    EXPECT_TRUE(line.Claim(&modem));  // again: still its own, no news
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(line.Claim(&concentrator));
    EXPECT_TRUE(line.HeldByOther(&concentrator));
    EXPECT_FALSE(line.HeldByOther(&modem));

    line.Release(&concentrator);  // not the holder's: ignored
    EXPECT_EQ(line.Holder(), &modem);
    EXPECT_EQ(changes, 1);

    line.Release(&modem);
    EXPECT_EQ(line.Holder(), nullptr);
    EXPECT_FALSE(line.HeldByOther(&concentrator));
    EXPECT_EQ(changes, 2);
    line.Release(&modem);
    EXPECT_EQ(changes, 2);

    EXPECT_TRUE(line.Claim(&concentrator));
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace voz
