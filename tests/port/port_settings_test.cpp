/*
 * Checks that TPortSettings keeps a fixed-layout device control block, TDCB, whose bytes match
 * exactly what each property should write, plus a few values kept outside it. Tests compare raw
 * bytes through bytesOf, so any stray byte fails. A parameterised suite applies each property once
 * over the default block and once over a block with other flags set, and compares the result with
 * the same edit made by hand. The last tests cover the two-bit modes and Assign.
 */
#include "port/port_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace voz {
namespace {

// The raw bytes of the block, so comparisons cover every byte rather than chosen fields.
std::string bytesOf(const TDCB& dcb) {
    return std::string(reinterpret_cast<const char*>(&dcb), sizeof dcb);
}

TEST(PortSettings, DefaultsFillTheDeviceControlBlock) {
    const TPortSettings s;
    // length 28, 19200 baud, binary + parity check + DTR enabled, 8 data bits, the rest 0.
    const std::string expected(
        "\x1C\0\0\0"
        "\x00\x4B\0\0"
        "\x13\0\0\0"
        "\0\0\0\0\0\0"
        "\x08\0\0"
        "\0\0\0\0\0"
        "\0\0",
        28);
    EXPECT_EQ(bytesOf(s.DCB()), expected);
    // Values kept beside the block: the default name COM1, both escape flags off and no line
    // pause.
    EXPECT_EQ(s.PortName(), "COM1");
    EXPECT_FALSE(s.EscapeRTS());
    EXPECT_FALSE(s.EscapeXON_XOFF());
    EXPECT_EQ(s.LinePause(), 0u);
}

// One property under test: set changes it through TPortSettings, and expect makes the matching
// change directly on a copy of the block.
struct DcbCase {
    const char* name;
    std::function<void(TPortSettings&)> set;
    std::function<void(TDCB&)> expect;  // the same change made by hand on the block
};

class PortSettingsDcb : public testing::TestWithParam<DcbCase> {};

// Starts from the default block. If the setter touched anything beyond its own field or bits, the
// byte comparison fails.
TEST_P(PortSettingsDcb, PropertyWritesExactlyItsOwnBits) {
    TPortSettings s;
    TDCB expected = s.DCB();
    GetParam().set(s);
    GetParam().expect(expected);
    EXPECT_EQ(bytesOf(s.DCB()), bytesOf(expected));
}

// Repeats the check with every boolean flag on and both line modes non-zero. This catches setters
// that OR their bits in without first clearing the old ones.
TEST_P(PortSettingsDcb, PropertyWritesItsBitsOverAFullBlock) {
    TPortSettings s;
    for (auto setter :
         {&TPortSettings::setOutXCTSFlow, &TPortSettings::setOutXDSRFlow,
          &TPortSettings::setDSRSensitivity, &TPortSettings::setTXConfinueOnXOFF,
          &TPortSettings::setOutX, &TPortSettings::setInX, &TPortSettings::setErrorCharReplace,
          &TPortSettings::setDiscardNulls, &TPortSettings::setAbortOnError}) {
        (s.*setter)(true);
    }
    s.setRTSControl(TRTSControl::RTS_TOGGLE);
    s.setDTRControl(TDTRControl::DTR_HANDHSAKE);
    TDCB expected = s.DCB();
    // Every case's value lands on a block whose other bits are all set.
    GetParam().set(s);
    GetParam().expect(expected);
    EXPECT_EQ(bytesOf(s.DCB()), bytesOf(expected));
}

// Builds an expected edit of Flags: clear the mask bits, then set the new ones. RTSEnable, for
// example, clears both RTS bits and sets 1 << 12, so over RTS_TOGGLE (3 << 12) only 1 << 12 must
// remain.
std::function<void(TDCB&)> flags(std::uint32_t clear, std::uint32_t set) {
    return [=](TDCB& d) { d.Flags = (d.Flags & ~clear) | set; };
}

// The DTR mode occupies Flags bits 4 and 5 and the RTS mode bits 12 and 13, each as a two-bit
// value.
constexpr std::uint32_t DtrBits = 3u << 4;
constexpr std::uint32_t RtsBits = 3u << 12;

INSTANTIATE_TEST_SUITE_P(
    Properties, PortSettingsDcb,
    testing::Values(
        DcbCase{"BaudRate", [](auto& s) { s.setBaudRate(115200); },
                [](TDCB& d) { d.BaudRate = 115200; }},
        DcbCase{"DataBits", [](auto& s) { s.setDataBits(7); }, [](TDCB& d) { d.ByteSize = 7; }},
        DcbCase{"StopBitsOneAndHalf", [](auto& s) { s.setStopBits(TStopBits::OneAndHalf); },
                [](TDCB& d) { d.StopBits = 1; }},
        DcbCase{"StopBitsTwo", [](auto& s) { s.setStopBits(TStopBits::Two); },
                [](TDCB& d) { d.StopBits = 2; }},
        DcbCase{"ParityOdd", [](auto& s) { s.setParity(TParitys::Odd); },
                [](TDCB& d) { d.Parity = 1; }},
        DcbCase{"ParitySpace", [](auto& s) { s.setParity(TParitys::Space); },
                [](TDCB& d) { d.Parity = 4; }},
        DcbCase{"OutXCTSFlow", [](auto& s) { s.setOutXCTSFlow(true); }, flags(0, 1u << 2)},
        DcbCase{"OutXDSRFlow", [](auto& s) { s.setOutXDSRFlow(true); }, flags(0, 1u << 3)},
        DcbCase{"DTRDisable", [](auto& s) { s.setDTRControl(TDTRControl::DTR_DISABLE); },
                flags(DtrBits, 0)},
        DcbCase{"DTRHandshake", [](auto& s) { s.setDTRControl(TDTRControl::DTR_HANDHSAKE); },
                flags(DtrBits, 2u << 4)},
        DcbCase{"RTSEnable", [](auto& s) { s.setRTSControl(TRTSControl::RTS_ENABLE); },
                flags(RtsBits, 1u << 12)},
        DcbCase{"RTSHandshake", [](auto& s) { s.setRTSControl(TRTSControl::RTS_HANDHSAKE); },
                flags(RtsBits, 2u << 12)},
        DcbCase{"RTSToggle", [](auto& s) { s.setRTSControl(TRTSControl::RTS_TOGGLE); },
                flags(RtsBits, 3u << 12)},
        DcbCase{"DSRSensitivity", [](auto& s) { s.setDSRSensitivity(true); }, flags(0, 1u << 6)},
        DcbCase{"TXConfinueOnXOFF", [](auto& s) { s.setTXConfinueOnXOFF(true); },
                flags(0, 1u << 7)},
        DcbCase{"OutX", [](auto& s) { s.setOutX(true); }, flags(0, 1u << 8)},
        DcbCase{"InX", [](auto& s) { s.setInX(true); }, flags(0, 1u << 9)},
        DcbCase{"ErrorCharReplace", [](auto& s) { s.setErrorCharReplace(true); },
                flags(0, 1u << 10)},
        DcbCase{"DiscardNulls", [](auto& s) { s.setDiscardNulls(true); }, flags(0, 1u << 11)},
        DcbCase{"AbortOnError", [](auto& s) { s.setAbortOnError(true); }, flags(0, 1u << 14)},
        DcbCase{"ClearOutX", [](auto& s) { s.setOutX(false); }, flags(1u << 8, 0)},
        DcbCase{"XonLimit", [](auto& s) { s.setXonLimit(0x1234); },
                [](TDCB& d) { d.XonLim = 0x1234; }},
        DcbCase{"XoffLimit", [](auto& s) { s.setXoffLimit(0xFFFF); },
                [](TDCB& d) { d.XoffLim = 0xFFFF; }},
        DcbCase{"XonChar", [](auto& s) { s.setXonChar('\x11'); },
                [](TDCB& d) { d.XonChar = '\x11'; }},
        DcbCase{"XoffChar", [](auto& s) { s.setXoffChar('\x13'); },
                [](TDCB& d) { d.XoffChar = '\x13'; }},
        DcbCase{"ErrorChar", [](auto& s) { s.setErrorChar('?'); },
                [](TDCB& d) { d.ErrorChar = '?'; }},
        DcbCase{"EOFChar", [](auto& s) { s.setEOFChar('\x1A'); },
                [](TDCB& d) { d.EofChar = '\x1A'; }},
        DcbCase{"EventChar", [](auto& s) { s.setEventChar('\r'); },
                [](TDCB& d) { d.EvtChar = '\r'; }},
        DcbCase{"StoredFlagsLeaveTheBlock",
                [](auto& s) {
                    // These four are stored outside the block, so the expected edit is empty and
                    // the block must not change at all.
                    s.setEscapeRTS(true);
                    s.setEscapeXON_XOFF(true);
                    s.setLinePause(100);
                    s.setPortName("COM12");
                },
                [](TDCB&) {}}),
    [](const testing::TestParamInfo<DcbCase>& info) { return std::string(info.param.name); });

// Each of the four RTS modes reads back as written while DTR stays at its default DTR_ENABLE, so
// the two two-bit fields do not overlap.
TEST(PortSettings, TwoBitModesReadBackEveryValue) {
    TPortSettings s;
    for (auto mode : {TRTSControl::RTS_DISABLE, TRTSControl::RTS_ENABLE, TRTSControl::RTS_HANDHSAKE,
                      TRTSControl::RTS_TOGGLE}) {
        s.setRTSControl(mode);
        EXPECT_EQ(s.RTSControl(), mode);
        EXPECT_EQ(s.DTRControl(), TDTRControl::DTR_ENABLE);
    }
}

// Assign copies the block, the name and both escape flags but keeps the target's own line pause:
// 40 stays, and 250 is not taken.
TEST(PortSettings, AssignCopiesAllButLinePause) {
    TPortSettings source;
    source.setPortName("COM7");
    source.setBaudRate(9600);
    source.setParity(TParitys::Mark);
    source.setInX(true);
    source.setEscapeRTS(true);
    source.setEscapeXON_XOFF(true);
    source.setLinePause(250);

    TPortSettings target;
    target.setLinePause(40);
    target.Assign(source);

    EXPECT_EQ(bytesOf(target.DCB()), bytesOf(source.DCB()));
    EXPECT_EQ(target.PortName(), "COM7");
    EXPECT_TRUE(target.EscapeRTS());
    EXPECT_TRUE(target.EscapeXON_XOFF());
    EXPECT_EQ(target.LinePause(), 40u);
}

}  // namespace
}  // namespace voz
