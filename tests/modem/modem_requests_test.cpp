// The modem's request vocabulary pinned to the bytes on the line.
#include <gtest/gtest.h>

#include "modem/modem_requests.h"

namespace voz::modem {
namespace {

// Converts test hex to bytes. value() throws on bad hex, so a typo fails loudly.
Bytes hex(std::string_view text) {
    return fromHex(text).value();
}

// A read of 32 bytes at 0x1234 yields FFFE 0B 01, then the address low byte first (3412), then the
// count 20. A write adds a length byte (02) before its data. A relayed request is FFFE BF 01
// followed by the whole inner request.
TEST(ModemRequests, BuildersGiveTheBytesTheModemExpects) {
    const struct {
        const char* name;
        Bytes request;
        const char* expected;
    } cases[] = {
        {"identify", identifyRequest(), "FFFE0A01"},
        {"read", readRequest(0x1234, 32), "FFFE0B01341220"},
        {"write", writeRequest(16, hex("A1B2")), "FFFE0C01100002A1B2"},
        {"reset", resetRequest(), "FFFE1301"},
        {"relayed read", relayedRequest(readRequest(0, 31)), "FFFEBF01FFFE0B0100001F"},
        {"search mode", searchModeRequest(), "FF0086"},
        {"set path", setPathRequest(hex("01030C")), "FF008A0100000301030C"},
        {"open channel", openChannelRequest(2), "0200BE01"},
    };
    // toHex gives upper-case digits without separators, matching the expected strings.
    for (const auto& c : cases) EXPECT_EQ(toHex(c.request), c.expected) << c.name;
}

// An answer is a two-byte prefix, a result byte, an optional echoed command byte and then data.
// Fewer than three bytes is no answer at all.
TEST(ModemRequests, AnswersSplitIntoTheirParts) {
    const auto read = parseAnswer(hex("FFFE000BA1A2"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->result, 0);
    EXPECT_EQ(read->command, 0x0B);
    EXPECT_EQ(read->data, hex("A1A2"));

    const auto shortAnswer = parseAnswer(hex("FFFE00"));
    ASSERT_TRUE(shortAnswer);
    EXPECT_FALSE(shortAnswer->command);
    EXPECT_TRUE(shortAnswer->data.empty());

    EXPECT_FALSE(parseAnswer(hex("FFFE")));
}

// Belonging depends on the prefix and the echoed command, not on the result. An answer that echoes
// no command is accepted for any request with the same prefix.
TEST(ModemRequests, AnAnswerBelongsToTheRequestItEchoes) {
    const Bytes read = readRequest(0, 32);
    const struct {
        const char* name;
        const char* answer;
        bool belongs;
    } cases[] = {
        {"same command", "FFFE000B", true},    {"refusal of it", "FFFE010B", true},
        {"no command echoed", "FFFE00", true}, {"another command", "FFFE000C", false},
        {"another prefix", "FF00000B", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answers(*parseAnswer(hex(c.answer)), read), c.belongs) << c.name;
    // answerTo copies the request's prefix and command around the given result and data.
    EXPECT_EQ(toHex(answerTo(read, Result::Ok, hex("AA"))), "FFFE000BAA");
}

}  // namespace
}  // namespace voz::modem
