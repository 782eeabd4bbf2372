/*
 * Checks the Zereda codecs without a device or port. ASCII frames have the form /, body hex, !,
 * sum, CR LF. Escaped frames run from 1B 01 to 1B 00, with 1B doubled and zero runs compressed.
 * Each framing skips damaged input and finds the next good frame. The field codecs covered are
 * status codes, BCD clock, version text, self-test flags, password bytes, transit parameters and
 * memory requests.
 */
#include <gtest/gtest.h>

#include "base/checksums.h"
#include "devices/zereda_requests.h"

namespace voz {
namespace {

using namespace zereda;

Bytes hex(std::string_view text) {
    return fromHex(text).value();
}

// The ASCII sum is the byte sum of the body: 01+00+0A gives 0B, and 01+00+1B gives 1C. In the
// escaped form the body byte 1B is sent twice.
TEST(ZeredaFrames, RequestFramesInBothFramings) {
    struct Case {
        const char* name;
        Bytes body;
        Bytes ascii;
        Bytes escaped;
    };
    const Case cases[] = {
        {"version request", hex("01000A"), "/01000A!0B\r\n", hex("1B0101000AF41B00")},
        {"escape byte doubled", hex("01001B"), "/01001B!1C\r\n", hex("1B0101001B1BE51B00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asciiFraming().seal(c.body), c.ascii);
        EXPECT_EQ(escapedFraming().seal(c.body), c.escaped);
        EXPECT_EQ(asciiFraming().open(c.ascii), std::vector<Bytes>{c.body});
        EXPECT_EQ(escapedFraming().open(c.escaped), std::vector<Bytes>{c.body});
    }
}

// 1B 05 stands for five zeros. Every run length must round-trip through a compressing seal; runs
// of 3 or more, except 27, must come out shorter than without compression.
TEST(ZeredaFrames, ZeroRunsDecodeAndCompressedAnswersRoundTrip) {
    // 00 01 00 + five zeros + check: the run is sent as 1B 05.
    Bytes body = hex("000100") + Bytes(5, '\0');
    Bytes frame = Bytes("\x1B\x01", 2) + hex("000100") + Bytes("\x1B\x05", 2);
    frame += static_cast<char>(ZeredaBinCheck(body));
    frame += Bytes("\x1B\x00", 2);
    EXPECT_EQ(escapedFraming().open(frame), std::vector<Bytes>{body});

    const EscapedFraming compressing(true);
    for (std::size_t run : {1u, 2u, 3u, 27u, 28u, 255u, 300u}) {
        SCOPED_TRACE(run);
        const Bytes b = hex("0102") + Bytes(run, '\0') + hex("1B");
        const Bytes sealed = compressing.seal(b);
        EXPECT_EQ(escapedFraming().open(sealed), std::vector<Bytes>{b});
        if (run >= 3 && run != 27) {
            EXPECT_LT(sealed.size(), escapedFraming().seal(b).size());
        }
    }
}

// Bad sum: 00+01+00+01 is 02, not 00. Lower-case digits are accepted: 00+01+00+AB is AC.
TEST(ZeredaFrames, DamagedFramesAreSkippedAndTheNextOneFound) {
    const Bytes good = asciiFraming().seal(hex("0001000102"));
    const struct {
        const char* name;
        Bytes buffer;
        std::size_t found;
    } cases[] = {
        {"garbled start then valid", "/01ZZ" + good, 1},
        {"bad sum", "/00010001!00\r\n", 0},
        {"odd digits", "/0001000!01\r\n", 0},
        {"blanks are no digits", "/\t\t!00\r\n", 0},
        {"no line end yet", good.substr(0, good.size() - 1), 0},
        {"lower case digits", "/000100ab!AC\r\n", 1},
        {"noise around", "xx\x1B\x01/" + good + "yy", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asciiFraming().open(c.buffer).size(), c.found);
    }
    const Bytes escaped = escapedFraming().seal(hex("000100AA"));
    Bytes damaged = escaped;
    // Flipping one bit inside the body breaks the check, so no frame is found.
    damaged[3] ^= 0x40;
    EXPECT_TRUE(escapedFraming().open(damaged).empty());
    // A stray 1B 01 05 before a valid frame does not hide it, while dropping the last byte of a
    // frame yields nothing.
    EXPECT_EQ(escapedFraming().open(Bytes("\x1B\x01\x05", 3) + escaped).size(), 1u);
    EXPECT_TRUE(escapedFraming().open(escaped.substr(0, escaped.size() - 1)).empty());
    // A stuffed 1B followed by 01 inside a frame starts nothing.
    const Bytes stuffed = escapedFraming().seal(hex("00011B0100"));
    EXPECT_EQ(escapedFraming().open(stuffed), std::vector<Bytes>{hex("00011B0100")});
}

// Status bytes 0 to 4 map to codes 0 and 101 to 104, while 5 and 6 map to 15 and 16. Bytes past 6
// give no result.
TEST(ZeredaFields, StatusTable) {
    const std::pair<std::uint8_t, std::int32_t> rows[] = {{0, 0},   {1, 101}, {2, 102}, {3, 103},
                                                          {4, 104}, {5, 15},  {6, 16}};
    for (auto [status, code] : rows) EXPECT_EQ(StatusResult(status)->Code, code);
    EXPECT_FALSE(StatusResult(7));
    EXPECT_FALSE(StatusResult(0xFF));
}

// The byte order is second, minute, hour, day, month, two-digit year: 17:05:42 on 2024-03-09 gives
// 42 05 17 09 03 24. Year 95 reads as 1995. Non-BCD 4A, day 32 and a five-byte input are all
// rejected.
TEST(ZeredaFields, ClockBcd) {
    const TDateTime t = *EncodeDateTime({2024, 3, 9, 17, 5, 42, 0});
    EXPECT_EQ(ClockBytes(t), hex("420517090324"));
    EXPECT_EQ(*DecodeClock(hex("420517090324")), t);
    EXPECT_EQ(FormatDateTime(*DecodeClock(hex("000000010195"))), "1995-01-01 00:00:00");
    EXPECT_FALSE(DecodeClock(hex("4A0517090324")));
    EXPECT_FALSE(DecodeClock(hex("000000320124")));
    EXPECT_FALSE(DecodeClock(hex("0000000101")));
}

// Major digits, a dot, two minor digits and a suffix are parsed. A leading letter or a missing dot
// gives an empty TVersion.
TEST(ZeredaFields, Version) {
    EXPECT_EQ(ParseVersion("2.05RC"), (TVersion{"2.05RC", 2, 5, "RC"}));
    EXPECT_EQ(ParseVersion("12.34x"), (TVersion{"12.34x", 12, 34, "x"}));
    EXPECT_EQ(ParseVersion("V2.05a"), TVersion{});
    EXPECT_EQ(ParseVersion("205RC "), TVersion{});
}

TEST(ZeredaFields, SelfTestFlags) {
    // 4410.2: bits 0-3 and 7 inverted into flags 0-4.
    auto f = DecodeSelfTest(Model::Zereda44102, hex("7E")).value();
    EXPECT_TRUE(f[0]);
    EXPECT_FALSE(f[1]);
    EXPECT_TRUE(f[4]);
    // RC: bit 2 goes to flag 9, the second byte as it is to 14-21.
    f = DecodeSelfTest(Model::Zereda44102RC, hex("FB81")).value();
    EXPECT_TRUE(f[9]);
    EXPECT_FALSE(f[2]);
    EXPECT_TRUE(f[14]);
    EXPECT_TRUE(f[21]);
    EXPECT_EQ(EncodeSelfTest(Model::Zereda44102RC, f), hex("FB81"));
    EXPECT_FALSE(DecodeSelfTest(Model::Zereda44102RC, hex("FF")));
}

TEST(ZeredaFields, PasswordEncoding) {
    // '1' = 31: 31 ^ 55 = 64, swapped 46; padding 00 ^ 55 = 55, swapped 55.
    EXPECT_EQ(EncodePassword("1"), hex("46555555555555"));
    // Eight characters still give 7 bytes.
    EXPECT_EQ(EncodePassword("12345678").size(), 7u);
}

// Byte 4 is the time-out in 50 ms steps and is capped at 255. So 300 ms gives 06, 12750 ms gives
// 255, and 20000 ms would be 400, also capped to 255. A length byte of 03 with only two data bytes
// after it fails to parse.
TEST(ZeredaFields, TransitParameters) {
    TransitRequest r{7, 9600, 9600, 2, 2, 300, 0xFF, 255, hex("0102")};
    EXPECT_EQ(TransitParameters(r), hex("07050582"
                                        "06FFFF020102"));
    r.timeOutMs = 12750;
    EXPECT_EQ(byteAt(TransitParameters(r), 4), 255);
    r.timeOutMs = 20000;
    EXPECT_EQ(byteAt(TransitParameters(r), 4), 255);
    r.outSpeed = 75;
    EXPECT_EQ(byteAt(TransitParameters(r), 1), 0);
    const auto fields = ParseTransitParameters(TransitParameters(r));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->data, hex("0102"));
    EXPECT_FALSE(ParseTransitParameters(hex("0705058206FFFF030102")));
}

TEST(ZeredaFields, MemoryRequests) {
    const auto ram = *MemoryCommandsOf(Model::Zereda44102RC, MemoryKind::Ram);
    // RAM read: 09, a little-endian three-byte address, then the count 20 for 32 bytes. RC RAM
    // write: EB, key 5A, address 10 00 00, count, data.
    EXPECT_EQ(ReadMemoryRequest(ram, 0x012345, 32), hex("0945230120"));
    EXPECT_EQ(WriteMemoryRequest(ram, 0x5A, 0x10, hex("AABB")), hex("EB5A10000002AABB"));
    const auto eprom = *MemoryCommandsOf(Model::Zereda44102, MemoryKind::Eprom);
    // The 4410.2 eprom uses a two-byte address (00 01 for 0x0100) and no key byte in its write.
    // That model has no flash commands.
    EXPECT_EQ(ReadMemoryRequest(eprom, 0x0100, 16), hex("07000110"));
    EXPECT_EQ(WriteMemoryRequest(eprom, 0x5A, 0x0100, hex("01")), hex("0800010101"));
    EXPECT_EQ(eprom.writeTimeFactor, 5u);
    EXPECT_EQ(ReadMemoryRequest(*MemoryCommandsOf(Model::Zereda44102RC, MemoryKind::Flash), 0, 1),
              hex("ED00000001"));
    EXPECT_FALSE(MemoryCommandsOf(Model::Zereda44102, MemoryKind::Flash));
    EXPECT_EQ(KeyByte(0x1234), 0x26);
}

}  // namespace
}  // namespace voz
