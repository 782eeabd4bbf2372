/*
 * Table-driven checks of three text helpers used by the terminal. BuildTestFrame renders a menu
 * test frame for a network number and picks the format to send it in. ChecksumReport sums the
 * user's text under each supported checksum scheme. BuildSendPayload and SendBufferText convert
 * between edit text and bytes on the line. Each case carries a name, attached to failures through
 * SCOPED_TRACE or a streamed message.
 */
#include <gtest/gtest.h>

#include <string>

#include "terminal/checksum_report.h"
#include "terminal/send_payload.h"
#include "terminal/test_frames.h"

namespace voz {
namespace {

// One row holds the frame, the network number n, the format selected before, and the expected text
// and format. The format can change: Mercury 200 turns Ascii into Bin, and CE68 turns Bin into
// Ascii.
struct FrameCase {
    const char* name;
    TestFrame frame;
    std::uint32_t n;
    SendFormat current;
    const char* text;
    SendFormat format;
};

TEST(TestFrames, EveryMenuFrame) {
    // Zereda bin doubles 0x1B wherever it falls: in the address (27 is 0x1B) or in the check byte
    // (address 0xEE gives check 0x1B). Set-4TM CS keeps only the low byte of the number, so 0x1FF
    // is sent as FF.
    const FrameCase cases[] = {
        {"zereda ascii", TestFrame::Zereda, 1, SendFormat::Ascii, "/01000A!0B", SendFormat::Ascii},
        {"zereda bin", TestFrame::Zereda, 1, SendFormat::Bin, "1B0101000AF4", SendFormat::Bin},
        {"zereda bin escaped address", TestFrame::Zereda, 27, SendFormat::Bin, "1B011B1B000AEE",
         SendFormat::Bin},
        {"zereda bin escaped check", TestFrame::Zereda, 0xEE, SendFormat::Bin, "1B01EE000A1B1B",
         SendFormat::Bin},
        {"mercury 200", TestFrame::Mercury200, 1, SendFormat::Ascii, "0000000128258E",
         SendFormat::Bin},
        {"mercury 230", TestFrame::Mercury230, 1, SendFormat::Ascii, "01000020", SendFormat::Bin},
        {"set-4tm crc", TestFrame::Set4tmCrc, 1, SendFormat::Ascii, "01000020", SendFormat::Bin},
        {"set-4tm cs", TestFrame::Set4tmCs, 1, SendFormat::Ascii, "0100FE", SendFormat::Bin},
        {"set-4tm cs keeps the low byte", TestFrame::Set4tmCs, 0x1FF, SendFormat::Ascii, "FF0000",
         SendFormat::Bin},
        // "#001" "31415" "R", their sum 04, CR
        {"psc", TestFrame::Psc, 1, SendFormat::Ascii, "2330303133313431355230340D",
         SendFormat::Bin},
        {"ce68", TestFrame::Ce68, 1, SendFormat::Bin, "/?1!", SendFormat::Ascii},
        {"ce68 large", TestFrame::Ce68, 2147483647, SendFormat::Ascii, "/?2147483647!",
         SendFormat::Ascii},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestFrameText got = BuildTestFrame(c.frame, c.n, c.current);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.format, c.format);
    }
}

// Pairs each TestFrames entry, in table order, with its expected netNumberKind and the limit
// MaxNetNumber gives for that kind. Kinds 0 and 2 stop at 255, kind 3 at 999 and the others at
// 2147483647. InfoOf must return the very table entry, compared by address.
TEST(TestFrames, KindsAndLimits) {
    const int kinds[] = {0, 1, 2, 3, 4, 4, 5};
    const std::int32_t limits[] = {255, 2147483647, 255, 999, 2147483647, 2147483647, 2147483647};
    for (std::size_t i = 0; i < TestFrames.size(); ++i) {
        EXPECT_EQ(TestFrames[i].netNumberKind, kinds[i]) << TestFrames[i].name;
        EXPECT_EQ(MaxNetNumber(TestFrames[i].netNumberKind), limits[i]) << TestFrames[i].name;
        EXPECT_EQ(&InfoOf(TestFrames[i].frame), &TestFrames[i]);
    }
}

// report is nullopt when no report is expected: for empty text, or for Bin text holding a non-hex
// pair.
struct ReportCase {
    const char* name;
    const char* source;
    SendFormat format;
    std::optional<std::string> report;
};

TEST(ChecksumReport, Texts) {
    // In Ascii, hex pairs are summed, an odd trailing character is skipped and a non-hex pair
    // counts as 0, so "zz05" gives 05. Bin gives one line per scheme. A lone digit is skipped, so
    // each sum keeps its starting value, such as ffff for the CRC.
    const ReportCase cases[] = {
        {"ascii body", "01000A", SendFormat::Ascii, "CS Zereda ASCII 0b"},
        {"ascii odd tail ignored", "01000A!", SendFormat::Ascii, "CS Zereda ASCII 0b"},
        {"ascii invalid pairs count 0", "zz05", SendFormat::Ascii, "CS Zereda ASCII 05"},
        {"ascii one character", "F", SendFormat::Ascii, "CS Zereda ASCII 00"},
        {"bin one zero byte", "00", SendFormat::Bin,
         "CS СЭТ-4ТМ/Zereda BIN\t: ff\r\nCRC A001/FFFF \t: 40bf \r\nCS ПСЧ \t\t: 00\r\n"
         "CS ЦЭ68** (7 бит)\t: 00\r\n"},
        {"bin one character sums nothing", "A", SendFormat::Bin,
         "CS СЭТ-4ТМ/Zereda BIN\t: ff\r\nCRC A001/FFFF \t: ffff \r\nCS ПСЧ \t\t: 00\r\n"
         "CS ЦЭ68** (7 бит)\t: 00\r\n"},
        {"bin ce68 frame", "01523103", SendFormat::Bin,
         "CS СЭТ-4ТМ/Zereda BIN\t: 9e\r\nCRC A001/FFFF \t: 98f5 \r\nCS ПСЧ \t\t: 87\r\n"
         "CS ЦЭ68** (7 бит)\t: 03\r\n"},
        {"bin upper-case psc", "ab", SendFormat::Bin,
         "CS СЭТ-4ТМ/Zereda BIN\t: 54\r\nCRC A001/FFFF \t: fffe \r\nCS ПСЧ \t\t: AB\r\n"
         "CS ЦЭ68** (7 бит)\t: 00\r\n"},
        {"empty ascii", "", SendFormat::Ascii, std::nullopt},
        {"empty bin", "", SendFormat::Bin, std::nullopt},
        {"bin not hex", "0G", SendFormat::Bin, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ChecksumReport(c.source, c.format), c.report) << c.name;
}

// bad is the expected badPosition: the zero-based index of the first non-hex character in Bin
// text, in which case no bytes are produced ("0G12" gives 1, "0102 3" gives 4).
struct PayloadCase {
    const char* name;
    const char* text;
    SendFormat format;
    std::string bytes;
    std::optional<std::size_t> bad;
};

TEST(SendPayload, Building) {
    // Ascii text is converted to code page 1251 and gets CR LF unless it is empty. In Bin, an odd
    // trailing digit is dropped before validation, so "01G" sends 01 without error.
    const PayloadCase cases[] = {
        {"ascii adds cr lf", "ABC", SendFormat::Ascii, "ABC\r\n", std::nullopt},
        {"ascii in code page 1251", "Я", SendFormat::Ascii, "\xDF\r\n", std::nullopt},
        {"ascii empty sends nothing", "", SendFormat::Ascii, "", std::nullopt},
        {"bin odd digit ignored", "01a", SendFormat::Bin, "\x01", std::nullopt},
        {"bin either case", "aBcD", SendFormat::Bin, "\xAB\xCD", std::nullopt},
        {"bin one digit", "A", SendFormat::Bin, "", std::nullopt},
        {"bin empty", "", SendFormat::Bin, "", std::nullopt},
        {"bin bad second digit", "0G12", SendFormat::Bin, "", 1},
        {"bin bad later pair", "0102 3", SendFormat::Bin, "", 4},
        {"bin odd bad tail ignored", "01G", SendFormat::Bin, "\x01", std::nullopt},
    };
    for (const auto& c : cases) {
        const SendPayload p = BuildSendPayload(c.text, c.format);
        EXPECT_EQ(p.bytes, c.bytes) << c.name;
        EXPECT_EQ(p.badPosition, c.bad) << c.name;
    }
}

// SendBufferText goes the other way for a selection: Ascii turns code page 1251 bytes back into
// text, and Bin prints each byte as two upper-case hex digits.
TEST(SendPayload, SelectionTextPerFormat) {
    EXPECT_EQ(SendBufferText("A\xDF\x01", SendFormat::Ascii), "AЯ\x01");
    EXPECT_EQ(SendBufferText("A\xDF\x01", SendFormat::Bin), "41DF01");
    EXPECT_EQ(SendBufferText("", SendFormat::Bin), "");
}

}  // namespace
}  // namespace voz
