// The simulated meters: finding requests in line noise and answering by the meters' rules.
#include <gtest/gtest.h>

#include "devices/psc_requests.h"
#include "devices/set4tm_requests.h"
#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"

namespace voz::sim {
namespace {

// value() throws std::bad_optional_access on text fromHex cannot read.
Bytes hex(std::string_view text) {
    return fromHex(text).value();
}

// takeRequest pulls a complete request out of the line bytes or yields nothing; only then is the
// meter asked to answer.
std::optional<Bytes> serve(MeterBehaviour& meter, Bytes line) {
    auto request = meter.takeRequest(line);
    if (!request) return std::nullopt;
    return meter.answer(*request);
}

// The cases use 7 as the meter's address, 000000 as the password and 01020304 as the serial
// number. The last Frame argument selects check byte or CRC, and each answer uses the request's
// mode. Noise before a frame is skipped; refusals come back as one byte, 01 unknown parameter, 05
// write without an open channel, 03 wrong password; another address or a cut frame gets nothing.
TEST(Set4tmMeterTest, FindsItsRequestsAndAnswersInTheirCheckMode) {
    Set4tmMeter meter({7, "000000", hex("01020304"), 0});
    const struct {
        const char* name;
        Bytes line;
        std::optional<Bytes> answer;
    } cases[] = {
        {"test with check byte", set4tm::Frame(7, hex("00"), 0), set4tm::Frame(7, hex("00"), 0)},
        {"test with CRC after noise", hex("0755") + set4tm::Frame(7, hex("00"), 1),
         set4tm::Frame(7, hex("00"), 1)},
        {"serial number", set4tm::Frame(7, hex("0800"), 1), set4tm::Frame(7, hex("01020304"), 1)},
        {"unknown parameter", set4tm::Frame(7, hex("0801"), 0), set4tm::Frame(7, hex("01"), 0)},
        {"write without open channel", set4tm::Frame(7, hex("0300"), 0),
         set4tm::Frame(7, hex("05"), 0)},
        {"wrong password", set4tm::Frame(7, hex("0101") + "123456", 0),
         set4tm::Frame(7, hex("03"), 0)},
        {"other meter", set4tm::Frame(8, hex("00"), 0), std::nullopt},
        {"incomplete", set4tm::Frame(7, hex("0800"), 1).substr(0, 4), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serve(meter, c.line), c.answer);
    }
    // The channel opened with the password lets writes through.
    EXPECT_EQ(serve(meter, set4tm::Frame(7, hex("0101") + "000000", 0)),
              set4tm::Frame(7, hex("00"), 0));
    // The same write refused with 05 above now passes because the meter keeps the channel opened
    // by the previous call; swapping these two calls would break it.
    EXPECT_EQ(serve(meter, set4tm::Frame(7, hex("0300"), 0)), set4tm::Frame(7, hex("00"), 0));
}

// The meter answers as net number 12 with the reading 42 when given password pass. A request in
// the @ form with net number 0 is still answered as 12, an unknown command gets N under its first
// letter, and another net number, another password, a wrong sum or a missing CR get no answer.
TEST(PscMeterTest, AnswersItsNetNumberAndPassword) {
    PscMeter meter({12, "pass", "42"});
    const struct {
        const char* name;
        Bytes line;
        std::optional<Bytes> answer;
    } cases[] = {
        {"read", psc::Request({12, "pass"}, "R"), psc::Answer(12, 'R', "42")},
        {"read in the @ form", psc::Request({0, "pass", true}, "R"), psc::Answer(12, 'R', "42")},
        {"noise first", "\x7F!" + psc::Request({12, "pass"}, "R"), psc::Answer(12, 'R', "42")},
        {"unknown command", psc::Request({12, "pass"}, "Q1"), psc::Answer(12, 'Q', "N")},
        {"other net number", psc::Request({13, "pass"}, "R"), std::nullopt},
        {"wrong password", psc::Request({12, "word"}, "R"), std::nullopt},
        {"bad sum", "#012passR00\r", std::nullopt},
        {"no CR yet", psc::Request({12, "pass"}, "R").substr(0, 8), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serve(meter, c.line), c.answer);
    }
}

}  // namespace
}  // namespace voz::sim
