// The meter devices on the engine, on virtual time with a fake port: what they write, which
// answers they take and the results they end with.
#include <gtest/gtest.h>

#include "device_rig.h"
#include "devices/psc3_4.h"
#include "devices/set4tm.h"

namespace voz {
namespace {

using Reply = test::DeviceRig::Reply;

Bytes hex(std::string_view text) {
    // value() throws if the literal is not valid hex, so a typo in a table fails the test instead
    // of sending wrong bytes.
    return fromHex(text).value();
}

// Turns a case name into a valid gtest parameter name by replacing every non-alphanumeric
// character with '_'.
std::string testName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// One СЭТ-4ТМ case: check mode, payload hex, expected answer length and GSM flag, the replies
// given to each written frame, and the result, answer text and frame count expected.
struct Set4tmCase {
    const char* name;
    std::uint8_t mode;
    const char* payload;
    std::uint32_t answerLength;
    bool viaGsm;
    std::vector<Reply> replies;
    TResultCode result;
    const char* answer;
    std::size_t frames;
};

class Set4tmDevice : public ::testing::TestWithParam<Set4tmCase> {
  protected:
    // The device has address 1 and three attempts of 1 s. Every written frame gets the row's full
    // reply list again, so a retry sees the same replies once more.
    Set4tmDevice() {
        device.setPort(&rig.port);
        rig.target = &device;
        device.DeviceId = 1;
        device.Transactions = 3;
        device.setTimeOut(1);
        rig.respond = [this](const Bytes&) { return GetParam().replies; };
    }
    test::DeviceRig rig;
    TSet4TM device{rig.loop};
};

TEST_P(Set4tmDevice, Request) {
    const Set4tmCase& c = GetParam();
    device.CheckMode = c.mode;
    device.AnswerLength = c.answerLength;
    device.ViaGsm = c.viaGsm;
    EXPECT_EQ(device.ExecuteRequest(c.payload, 1, device.Transactions), c.result);
    EXPECT_EQ(device.Result(), c.result);
    // Answer() holds the answer's data as hex text with the address and check left out, for
    // example "12345678" from the six-byte long answer.
    EXPECT_EQ(device.Answer(), c.answer);
    const auto writes = rig.writes();
    ASSERT_EQ(writes.size(), c.frames);
    // The first frame must match set4tm::Frame for address 1 in the row's check mode.
    EXPECT_EQ(writes[0].data, set4tm::Frame(1, hex(c.payload), c.mode));
}

const TResultCode NoAnswer = results::NoAnswer;

// In the "pending" and "communicator without meter" rows, the first reply does not end the
// attempt: the engine keeps waiting and takes the answer at 300 ms, so only one frame is written.
// With no later answer, the GSM status alone ends as NoAnswer after three frames. A refused write
// ends at once with its status result.
const Set4tmCase Set4tmCases[] = {
    {"answer", 0, "00", 3, false, {{hex("0100FE"), 20}}, results::Ok, "00", 1},
    {"answer in two chunks",
     0,
     "00",
     3,
     false,
     {{hex("01"), 10}, {hex("00FE"), 30}},
     results::Ok,
     "00",
     1},
    {"noise before the answer", 0, "00", 3, false, {{hex("7F550100FE"), 20}}, results::Ok, "00", 1},
    {"CRC answer", 1, "00", 3, false, {{hex("01000020"), 20}}, results::Ok, "00", 1},
    {"long answer", 0, "0800", 6, false, {{hex("0112345678F6"), 20}}, results::Ok, "12345678", 1},
    {"write refused ends at once",
     0,
     "0300",
     3,
     false,
     {{hex("0101FF"), 20}},
     {1, "Недопустимая команда или параметр"},
     "01",
     1},
    {"write pending, then done",
     0,
     "0300",
     3,
     false,
     {{hex("0109F7"), 20}, {hex("0100FE"), 300}},
     results::Ok,
     "00",
     1},
    {"communicator without meter, then the meter",
     0,
     "0800",
     3,
     true,
     {{hex("010FF1"), 20}, {hex("0100FE"), 300}},
     results::Ok,
     "00",
     1},
    {"communicator without meter only", 0, "0800", 3, true, {{hex("010FF1"), 20}}, NoAnswer, "", 3},
    {"other address", 0, "00", 3, false, {{hex("0200FD"), 20}}, NoAnswer, "", 3},
    {"garbled", 0, "00", 3, false, {{hex("0100FD"), 20}}, NoAnswer, "", 3},
    {"short", 0, "00", 3, false, {{hex("0100"), 20}}, NoAnswer, "", 3},
    {"silent", 0, "00", 3, false, {}, NoAnswer, "", 3},
};

INSTANTIATE_TEST_SUITE_P(Answers, Set4tmDevice, ::testing::ValuesIn(Set4tmCases),
                         [](const auto& info) { return testName(info.param.name); });

// LastReceiveTick is the start time plus the 200 ms reply delay, so it moves with each received
// chunk.
TEST(Set4tmDeviceClock, LastReceiveTickFollowsEveryChunk) {
    test::DeviceRig rig;
    TSet4TM device{rig.loop};
    device.setPort(&rig.port);
    rig.target = &device;
    device.DeviceId = 1;
    device.AnswerLength = 3;
    rig.respond = [](const Bytes&) { return std::vector<Reply>{{hex("0100FE"), 200}}; };
    const std::uint64_t start = rig.loop.clock().nowMs();
    ASSERT_TRUE(device.ExecuteRequest("00", 1, 1).ok());
    EXPECT_EQ(device.LastReceiveTick(), start + 200);
}

struct PscCase {
    const char* name;
    bool atForm;
    std::vector<Reply> replies;
    TResultCode result;
    const char* answer;
    std::size_t frames;
};

class PscDevice : public ::testing::TestWithParam<PscCase> {
  protected:
    // Uses the device's default addressing, which gives the "#332…" and "@…" frames the test
    // expects.
    PscDevice() {
        device.setPort(&rig.port);
        rig.target = &device;
        device.Transactions = 3;
        device.setTimeOut(1);
        rig.respond = [this](const Bytes&) { return GetParam().replies; };
    }
    test::DeviceRig rig;
    TPSC3_4 device{rig.loop};
};

// Answer() and AnswerData() both hold the answer's data text; the first frame is the '#' or '@'
// request form depending on AtForm.
TEST_P(PscDevice, Request) {
    const PscCase& c = GetParam();
    device.AtForm = c.atForm;
    EXPECT_EQ(device.ExecuteRequest("R", 1, device.Transactions), c.result);
    EXPECT_EQ(device.Answer(), c.answer);
    EXPECT_EQ(device.AnswerData(), c.answer);
    const auto writes = rig.writes();
    ASSERT_EQ(writes.size(), c.frames);
    EXPECT_EQ(writes[0].data, c.atForm ? "@31415R90\r" : "#33231415R0B\r");
}

// The echo of the request at the start of the buffer is skipped, and the split answer is taken
// once its second chunk arrives. A lone "n" maps to result 104 and a lone "N" to NotSupported,
// both after one frame. Another net number or a wrong sum is never accepted, so all three frames
// are written.
const PscCase PscCases[] = {
    {"answer", false, {{psc::Answer(332, 'R', "00012345"), 20}}, results::Ok, "00012345", 1},
    {"answer to the @ form", true, {{psc::Answer(332, 'R', "1"), 20}}, results::Ok, "1", 1},
    {"answer in chunks after the echo",
     false,
     {{"#33231415R0B\r~332", 10}, {"R00012345F7\r", 30}},
     results::Ok,
     "00012345",
     1},
    {"not supported, lower case",
     false,
     {{psc::Answer(332, 'R', "n"), 20}},
     {104, "команда не поддерживается"},
     "n",
     1},
    {"not supported",
     false,
     {{psc::Answer(332, 'R', "N"), 20}},
     psc::results::NotSupported,
     "N",
     1},
    {"other net number", false, {{psc::Answer(333, 'R', "1"), 20}}, NoAnswer, "", 3},
    {"garbled sum", false, {{"~332R00012345F8\r", 20}}, NoAnswer, "", 3},
};

INSTANTIATE_TEST_SUITE_P(Answers, PscDevice, ::testing::ValuesIn(PscCases),
                         [](const auto& info) { return testName(info.param.name); });

// TPSC3_4 has no block memory: ReadBlock clears the data string and WriteBlock writes nothing to
// the port.
TEST(PscDeviceBlocks, HasNoBlockMemory) {
    test::DeviceRig rig;
    TPSC3_4 device{rig.loop};
    device.setPort(&rig.port);
    std::string data = "old";
    device.ReadBlock(0, 2, data, 0);
    EXPECT_EQ(data, "");
    device.WriteBlock(0, "1234", 0, 2);
    EXPECT_TRUE(rig.writes().empty());
}

}  // namespace
}  // namespace voz
