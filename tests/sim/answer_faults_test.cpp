/*
 * Checks AnswerFaults, which decides from FaultOptions the fate of each answer: whether it is
 * dropped, corrupted or delayed. next() returns the fate of the next answer, counting from one;
 * rules fire on every Nth answer or with a probability drawn from a seeded generator.
 * AnswerFaults::corrupt damages an encoded frame so the ASCII protocol codec rejects it.
 */
#include "sim/answer_faults.h"

#include <gtest/gtest.h>

#include <vector>

#include "modem/protocol_ascii.h"

namespace voz::sim {
namespace {

// A new AnswerFaults per call, so each sequence starts at the first answer and at the seed.
std::vector<AnswerFate> fates(FaultOptions options, int n) {
    AnswerFaults faults(options);
    std::vector<AnswerFate> out;
    for (int i = 0; i < n; ++i) out.push_back(faults.next());
    return out;
}

// Drop every 3 hits answers 3 and 6; corrupt every 2 hits 2, 4 and 6, but 6 is dropped so it is
// not also corrupted; delay every 4 gives answer 4 its 250 ms.
TEST(AnswerFaultsTest, EveryNthAnswer) {
    FaultOptions options;
    options.drop.every = 3;
    options.corrupt.every = 2;
    options.delay.every = 4;
    options.delayMs = 250;
    const auto f = fates(options, 6);
    const bool dropped[] = {false, false, true, false, false, true};
    const bool corrupted[] = {false, true, false, true, false, false};  // a drop wins
    const std::uint32_t delayed[] = {0, 0, 0, 250, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f[i].dropped, dropped[i]) << i + 1;
        EXPECT_EQ(f[i].corrupted, corrupted[i]) << i + 1;
        EXPECT_EQ(f[i].extraDelayMs, delayed[i]) << i + 1;
    }
}

TEST(AnswerFaultsTest, NoRulesNoFaults) {
    for (const AnswerFate& f : fates({}, 50)) {
        EXPECT_FALSE(f.dropped || f.corrupted);
        EXPECT_EQ(f.extraDelayMs, 0u);
    }
}

// The same seed gives the same drops; 0.3 of 1000 answers should land near 300, so 200 to 400
// passes, and another seed must differ somewhere.
TEST(AnswerFaultsTest, ProbabilityIsReproducibleBySeed) {
    FaultOptions options;
    options.drop.probability = 0.3;
    options.seed = 42;
    const auto a = fates(options, 1000);
    const auto b = fates(options, 1000);
    options.seed = 43;
    const auto c = fates(options, 1000);
    int drops = 0;
    bool sameAsOtherSeed = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].dropped, b[i].dropped);
        drops += a[i].dropped;
        sameAsOtherSeed = sameAsOtherSeed && a[i].dropped == c[i].dropped;
    }
    EXPECT_GT(drops, 200);
    EXPECT_LT(drops, 400);
    EXPECT_FALSE(sameAsOtherSeed);
}

// The same codec takes both frames; RxState back at 0 after each rejection shows it is ready for
// the next frame.
TEST(AnswerFaultsTest, CorruptedFrameIsRejected) {
    TProtocol_Ascii codec;
    for (const Bytes& payload : {Bytes{'\xFF', '\xFE', '\x00'}, Bytes{'\xFF', '\xFE', '\x01'}}) {
        const Bytes frame = codec.Encode(payload);  // checksums FD and FE
        ASSERT_EQ(frame.size(), 12u);
        codec.PutString(AnswerFaults::corrupt(frame));
        EXPECT_EQ(codec.ResultCode(), NoResult);
        EXPECT_EQ(codec.RxState, 0);
    }
}

}  // namespace
}  // namespace voz::sim
