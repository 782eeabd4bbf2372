/*
 * Checks NeighbourTopology::parse and tracePath. Links are comma-separated: a-b works both ways,
 * a>b one way, and an optional :ms gives the delay, else DefaultHopMs; spaces, a trailing comma
 * and empty text are accepted. hopMs returns a direction's delay or nullopt.
 */
#include "sim/neighbour_topology.h"

#include <gtest/gtest.h>

namespace voz::sim {
namespace {

TEST(NeighbourTopologyTest, ParsesLinksAndDelays) {
    std::string error;
    const auto t = NeighbourTopology::parse(" 1-2:40 ,2>3, 3>2:7,", &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->hopMs(1, 2), 40u);
    EXPECT_EQ(t->hopMs(2, 1), 40u);
    EXPECT_EQ(t->hopMs(2, 3), NeighbourTopology::DefaultHopMs);
    EXPECT_EQ(t->hopMs(3, 2), 7u);
    EXPECT_EQ(t->hopMs(1, 3), std::nullopt);
    EXPECT_TRUE(NeighbourTopology::parse("", &error));
}

TEST(NeighbourTopologyTest, RejectsMalformedLinks) {
    // Each text fails with an error naming a neighbour link: a missing end, a node above 255, a
    // non-number, an empty, non-numeric or negative delay, a negative node or an unknown
    // separator.
    for (const char* text : {"1", "1-", "1-256", "a-2", "1-2:", "1-2:x", "1-2:-5", "-1>2", "1=2"}) {
        std::string error;
        EXPECT_FALSE(NeighbourTopology::parse(text, &error)) << text;
        EXPECT_NE(error.find("neighbour link"), std::string::npos) << text;
    }
}

TEST(TracePathTest, Outcomes) {
    const auto t = *NeighbourTopology::parse("1-2:40, 2>3:10, 3>2:20, 1>4", nullptr);
    struct Case {
        std::vector<std::uint8_t> path;
        PathOutcome::Kind kind;
        std::uint32_t ms;
    };
    // Each direction uses its own delay: 1,2,3 takes 40 and 10 out, 20 and 40 back, 110 ms. With
    // no 1-3 link the trace fails at once; 5 is unknown after the 40 ms hop; 4 hears 1 but has no
    // link back, so it stays silent.
    const Case cases[] = {
        {{1, 2}, PathOutcome::Kind::Answered, 80},
        {{1, 2, 3}, PathOutcome::Kind::Answered, 40 + 10 + 20 + 40},
        {{1, 3}, PathOutcome::Kind::Unreachable, 0},
        {{1, 2, 5}, PathOutcome::Kind::Unreachable, 40},
        {{1, 4}, PathOutcome::Kind::Silent, 0},
    };
    for (const Case& c : cases) {
        const PathOutcome o = tracePath(t, c.path);
        EXPECT_EQ(o.kind, c.kind) << int{c.path.back()};
        EXPECT_EQ(o.ms, c.ms) << int{c.path.back()};
    }
}

}  // namespace
}  // namespace voz::sim
