/*
 * Checks ModemBehaviour, which takes one request payload and returns its replies, each an answer
 * payload with the delay before it. Each script runs its steps on one modem, so search mode, an
 * open path and written memory carry from step to step. Every answer repeats the request's first
 * two bytes, then a status, then the command byte and any data: 00 done, 01 unknown command, 02
 * malformed request, 03 refused in the current state or broken on the route. Empty replies mean
 * the modem stays silent.
 */
#include "sim/modem_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace voz::sim {
namespace {

// Bad hex fails the test and gives empty bytes instead of throwing, so a typo fails its own step
// while the run goes on.
Bytes hex(std::string_view text) {
    const auto bytes = fromHex(text);
    EXPECT_TRUE(bytes) << text;
    return bytes.value_or("");
}

ModemConfig testModem() {
    ModemConfig config;
    config.address = 1;
    config.version = "2.2.05";
    // Addresses 0 to 0x3FF, given low byte first: FC 03 is 1020, so four bytes end on the last
    // byte and five go past it and get 02.
    config.memorySize = 1024;
    // The image fills memory from address 0 and the rest reads FF: four bytes from address 4 give
    // 14 15 FF FF.
    config.image = hex("10 11 12 13 14 15");
    // 1 and 2 hear each other, 2 and 3 too; 4 hears 1 but 1 does not hear 4.
    config.neighbours = *NeighbourTopology::parse("1-2:40, 2-3:60, 1>4", nullptr);
    // A BE request with first byte 00 opens stored route 0, 1 to 2 to 3, answered after 200 ms;
    // first byte 01 opens route 1 to 4 and stays silent; FF names no stored route and gets 02.
    config.storedRoutes[0] = {2, 3};
    config.storedRoutes[1] = {4};
    return config;
}

// An empty delays list means 0 for every reply; otherwise it must hold one delay per reply.
struct Step {
    std::string request;                     // hex
    std::vector<std::string> replies;        // hex of each answer payload ...
    std::vector<std::uint32_t> delays = {};  // ... and its delay (all 0 when omitted)
};

struct Script {
    const char* name;
    std::vector<Step> steps;
};

class ModemBehaviourTest : public testing::TestWithParam<Script> {};

TEST_P(ModemBehaviourTest, Answers) {
    ModemBehaviour modem(testModem());
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.request);
        std::vector<Reply> expected;
        for (std::size_t i = 0; i < step.replies.size(); ++i)
            expected.push_back({hex(step.replies[i]), step.delays.empty() ? 0 : step.delays[i]});
        EXPECT_EQ(modem.answer(hex(step.request)), expected);
    }
}

// The bytes of the version string, appended to the identify answer.
const std::string version = " 32 2E 32 2E 30 35";  // "2.2.05"

// BF wraps an inner request starting with FF FE; with a path open the modem acknowledges at once
// with 00 BF and the inner answer follows after the path's round trip, 200 ms here. Without a
// path, after reset 13 or after a failed path, BF gets 03. The far modem has its own memory
// starting from the same image and refuses a nested BF with 01. Search mode 86 refuses identify
// and route opens with 03 but still allows 8A paths until reset 13.
INSTANTIATE_TEST_SUITE_P(
    Requests, ModemBehaviourTest,
    testing::Values(
        Script{"Identify", {{"FF FE 0A 01", {"FF FE 00 0A" + version}}}},
        Script{"IdentifyWithExtraByte", {{"FF FE 0A 01 00", {"FF FE 02 0A"}}}},
        Script{"IdentifyWithoutSubcode", {{"FF FE 0A", {"FF FE 02 0A"}}}},
        Script{"ReadImageThenErasedMemory",
               {{"FF FE 0B 01 04 00 04", {"FF FE 00 0B 14 15 FF FF"}}}},
        Script{"ReadAtHighAddress", {{"FF FE 0B 01 FC 03 04", {"FF FE 00 0B FF FF FF FF"}}}},
        Script{"ReadPastMemory", {{"FF FE 0B 01 FC 03 05", {"FF FE 02 0B"}}}},
        Script{"ReadMoreThanAnAnswerHolds", {{"FF FE 0B 01 00 00 FD", {"FF FE 02 0B"}}}},
        Script{"ReadShort", {{"FF FE 0B 01 00 00", {"FF FE 02 0B"}}}},
        Script{"WriteThenRead",
               {{"FF FE 0C 01 02 00 02 AA BB", {"FF FE 00 0C"}},
                {"FF FE 0B 01 00 00 05", {"FF FE 00 0B 10 11 AA BB 14"}}}},
        Script{"WriteCountMismatch", {{"FF FE 0C 01 00 00 02 AA", {"FF FE 02 0C"}}}},
        Script{"WriteMoreThan16",
               {{"FF FE 0C 01 00 00 11 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10",
                 {"FF FE 02 0C"}}}},
        Script{"Write16",
               {{"FF FE 0C 01 00 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
                 {"FF FE 00 0C"}}}},
        Script{"WritePastMemory", {{"FF FE 0C 01 FF 03 02 01 02", {"FF FE 02 0C"}}}},
        Script{"UnknownConfigCommand", {{"FF FE 55 01", {"FF FE 01 55"}}}},
        Script{"UnknownRequest", {{"01 02 03", {"01 02 01 03"}}}},
        Script{"SearchModeRefusesWorkUntilReset",
               {{"FF 00 86", {"FF 00 00 86"}},
                {"FF FE 0A 01", {"FF FE 03 0A"}},
                {"00 00 BE 01", {"00 00 03 BE"}},
                {"FF 00 8A 01 00 00 02 01 02", {"FF 00 00 8A"}, {80}},
                {"FF FE 13 01", {"FF FE 00 13"}},
                {"FF FE 0A 01", {"FF FE 00 0A" + version}}}},
        Script{"SearchModeWithExtraByte", {{"FF 00 86 00", {"FF 00 02 86"}}}},
        Script{"PathToNeighbour", {{"FF 00 8A 01 00 00 02 01 02", {"FF 00 00 8A"}, {80}}}},
        Script{"PathThroughRelay", {{"FF 00 8A 01 00 00 03 01 02 03", {"FF 00 00 8A"}, {200}}}},
        Script{"PathBreaksOnTheWayOut", {{"FF 00 8A 01 00 00 03 01 02 05", {"FF 00 03 8A"}, {40}}}},
        Script{"PathAnswerCannotComeBack", {{"FF 00 8A 01 00 00 02 01 04", {}}}},
        Script{"PathNotFromOwnAddress", {{"FF 00 8A 01 00 00 02 02 03", {"FF 00 02 8A"}}}},
        Script{"PathCountMismatch", {{"FF 00 8A 01 00 00 03 01 02", {"FF 00 02 8A"}}}},
        Script{"PathWithoutDestination", {{"FF 00 8A 01 00 00 01 01", {"FF 00 02 8A"}}}},
        Script{"OpenStoredRoute", {{"00 00 BE 01", {"00 00 00 BE"}, {200}}}},
        Script{"OpenSilentRoute", {{"01 00 BE 01", {}}}},
        Script{"OpenUnknownRoute", {{"FF 00 BE 01", {"FF 00 02 BE"}}}},
        Script{"RelayWithoutPath", {{"FF FE BF 01 FF FE 0A 01", {"FF FE 03 BF"}}}},
        Script{"RelayAfterPath",
               {{"FF 00 8A 01 00 00 03 01 02 03", {"FF 00 00 8A"}, {200}},
                {"FF FE BF 01 FF FE 0A 01", {"FF FE 00 BF", "FF FE 00 0A" + version}, {0, 200}}}},
        Script{
            "RemoteMemoryIsItsOwn",
            {{"00 00 BE 01", {"00 00 00 BE"}, {200}},
             {"FF FE BF 01 FF FE 0C 01 00 00 01 99", {"FF FE 00 BF", "FF FE 00 0C"}, {0, 200}},
             {"FF FE BF 01 FF FE 0B 01 00 00 02", {"FF FE 00 BF", "FF FE 00 0B 99 11"}, {0, 200}},
             {"FF FE 0B 01 00 00 02", {"FF FE 00 0B 10 11"}}}},
        Script{"RemoteRefusesWhatItDoesNotKnow",
               {{"00 00 BE 01", {"00 00 00 BE"}, {200}},
                {"FF FE BF 01 FF FE BF 01", {"FF FE 00 BF", "FF FE 01 BF"}, {0, 200}}}},
        Script{
            "RelayWithoutInnerPrefix",
            {{"00 00 BE 01", {"00 00 00 BE"}, {200}}, {"FF FE BF 01 0A 01 00", {"FF FE 02 BF"}}}},
        Script{"ResetDropsThePath",
               {{"00 00 BE 01", {"00 00 00 BE"}, {200}},
                {"FF FE 13 01", {"FF FE 00 13"}},
                {"FF FE BF 01 FF FE 0A 01", {"FF FE 03 BF"}}}},
        Script{"FailedPathDropsThePreviousOne",
               {{"00 00 BE 01", {"00 00 00 BE"}, {200}},
                {"FF 00 8A 01 00 00 02 01 05", {"FF 00 03 8A"}},
                {"FF FE BF 01 FF FE 0A 01", {"FF FE 03 BF"}}}}),
    [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

// A refuse code makes every kind of request answered at once with only that code, no data and no
// delay.
TEST(ModemBehaviourRefusalTest, RefusesEveryRequestWithTheGivenCode) {
    ModemConfig config = testModem();
    config.refuseCode = 3;
    ModemBehaviour modem(config);
    for (const char* request : {"FF FE 0A 01", "FF 00 86", "00 00 BE 01", "01 02 03"}) {
        const Bytes r = hex(request);
        // First two request bytes, the refuse code, then the command byte.
        const std::vector<Reply> expected{{r.substr(0, 2) + '\x03' + r[2], 0}};
        EXPECT_EQ(modem.answer(r), expected) << request;
    }
}

// An image one byte over memorySize makes the constructor throw.
TEST(ModemBehaviourConfigTest, ImageLargerThanMemoryIsRejected) {
    ModemConfig config = testModem();
    config.image = Bytes(config.memorySize + 1, '\0');
    EXPECT_THROW(ModemBehaviour{config}, std::invalid_argument);
}

}  // namespace
}  // namespace voz::sim
