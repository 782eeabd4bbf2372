/*
 * Checks that toTermios turns a TPortSettings into a termios record: frame size, parity, stop
 * bits, flow control, raw mode, flow characters and baud rate. Each parameterised case applies one
 * setter to fresh settings and gives a mask plus the exact value the masked c_cflag and c_iflag
 * bits must have. Every case is run twice, from an all-zero record and from one with every flag
 * up, so a bit the helper fails to set or clear shows up in one of the two runs. The baud tests
 * split standard rates, which get their B constant in both directions, from all other rates, which
 * are reported through standardBaudRate and baudRate while the record's speed is left as it was.
 */
#include "port/termios_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace voz {
namespace {

// A cooked terminal with every flag up, so the test sees what the helper clears.
termios everythingSet() {
    termios t{};
    // All bits set in each flag word; c_cc stays zeroed by t{}, so VMIN being 1 later can only
    // come from the helper.
    t.c_iflag = ~tcflag_t{0};
    t.c_oflag = ~tcflag_t{0};
    t.c_lflag = ~tcflag_t{0};
    t.c_cflag = ~tcflag_t{0};
    return t;
}

// The mask picks the bits a case judges and the wanted value is their exact state, so a bit inside
// the mask that must be clear is checked as strictly as one that must be set.
struct TermiosCase {
    const char* name;
    std::function<void(TPortSettings&)> set;
    tcflag_t cflagMask;
    tcflag_t cflagWanted;
    tcflag_t iflagMask;
    tcflag_t iflagWanted;
};

class TermiosFromSettings : public testing::TestWithParam<TermiosCase> {};

TEST_P(TermiosFromSettings, SetsTheLineFlags) {
    TPortSettings s;
    GetParam().set(s);
    // With the zero record a wanted bit must be set by the helper, and with the full record an
    // unwanted bit must be cleared by it; neither can be inherited.
    for (const termios& before : {termios{}, everythingSet()}) {
        const termios t = toTermios(s, before).tio;
        EXPECT_EQ(t.c_cflag & GetParam().cflagMask, GetParam().cflagWanted);
        EXPECT_EQ(t.c_iflag & GetParam().iflagMask, GetParam().iflagWanted);
        // Raw mode is required for every case: no canonical input, echo, signals or extended input
        // processing, whatever the case changed.
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        // CREAD turns the receiver on and CLOCAL ignores the modem control lines; both must be up
        // even when starting from zero.
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), CLOCAL | CREAD);
        EXPECT_EQ(t.c_cc[VMIN], 1);
    }
}

// Every c_cflag bit that framing or hardware flow can touch, so a stray one fails the case.
constexpr tcflag_t Frame = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
constexpr tcflag_t InFlow = IXON | IXOFF | IXANY | INPCK;

// Defaults are 8N1 with no flow control. Mark parity is PARENB, PARODD and CMSPAR; space is PARENB
// and CMSPAR without PARODD. Nine data bits fall back to CS8. CTS output flow and the RTS
// handshake both map to CRTSCTS.
INSTANTIATE_TEST_SUITE_P(
    Settings, TermiosFromSettings,
    testing::Values(
        TermiosCase{"Defaults8N1", [](auto&) {}, Frame, CS8, InFlow, 0},
        TermiosCase{"SevenEvenTwo",
                    [](auto& s) {
                        // Any parity also turns on INPCK input parity checking.
                        s.setDataBits(7);
                        s.setParity(TParitys::Even);
                        s.setStopBits(TStopBits::Two);
                    },
                    Frame, CS7 | PARENB | CSTOPB, InFlow, INPCK},
        TermiosCase{"FiveBitsOneAndHalfStop",
                    [](auto& s) {
                        // One and a half stop bits ends up as CSTOPB, the same bit as two.
                        s.setDataBits(5);
                        s.setStopBits(TStopBits::OneAndHalf);
                    },
                    Frame, CS5 | CSTOPB, InFlow, 0},
        TermiosCase{"SixOdd",
                    [](auto& s) {
                        s.setDataBits(6);
                        s.setParity(TParitys::Odd);
                    },
                    Frame, CS6 | PARENB | PARODD, InFlow, INPCK},
        TermiosCase{"Mark", [](auto& s) { s.setParity(TParitys::Mark); }, Frame,
                    CS8 | PARENB | PARODD | CMSPAR, InFlow, INPCK},
        TermiosCase{"Space", [](auto& s) { s.setParity(TParitys::Space); }, Frame,
                    CS8 | PARENB | CMSPAR, InFlow, INPCK},
        TermiosCase{"NineBitsFallBackToEight", [](auto& s) { s.setDataBits(9); }, Frame, CS8,
                    InFlow, 0},
        TermiosCase{"CtsFlow", [](auto& s) { s.setOutXCTSFlow(true); }, Frame, CS8 | CRTSCTS,
                    InFlow, 0},
        TermiosCase{"RtsHandshake", [](auto& s) { s.setRTSControl(TRTSControl::RTS_HANDHSAKE); },
                    Frame, CS8 | CRTSCTS, InFlow, 0},
        TermiosCase{"XonXoffBothWays",
                    [](auto& s) {
                        // XON/XOFF both ways sets IXON and IXOFF but never IXANY; output only sets
                        // IXON alone.
                        s.setOutX(true);
                        s.setInX(true);
                    },
                    Frame, CS8, InFlow, IXON | IXOFF},
        TermiosCase{"OutXOnly", [](auto& s) { s.setOutX(true); }, Frame, CS8, InFlow, IXON}),
    [](const testing::TestParamInfo<TermiosCase>& info) { return std::string(info.param.name); });

// Without setters the start and stop characters are 0x11 and 0x13; the set characters replace
// them.
TEST(TermiosFromSettingsChars, FlowCharactersDefaultToDc1Dc3) {
    TPortSettings s;
    EXPECT_EQ(toTermios(s, termios{}).tio.c_cc[VSTART], 0x11);
    EXPECT_EQ(toTermios(s, termios{}).tio.c_cc[VSTOP], 0x13);
    s.setXonChar('A');
    s.setXoffChar('B');
    EXPECT_EQ(toTermios(s, termios{}).tio.c_cc[VSTART], 'A');
    EXPECT_EQ(toTermios(s, termios{}).tio.c_cc[VSTOP], 'B');
}

// Each listed rate must be marked standard and set as both output and input speed.
TEST(TermiosFromSettingsBaud, StandardRatesUseTheirConstant) {
    const struct {
        std::int32_t rate;
        speed_t constant;
    } rates[] = {{50, B50}, {9600, B9600}, {19200, B19200}, {115200, B115200}, {921600, B921600}};
    for (const auto& [rate, constant] : rates) {
        TPortSettings s;
        s.setBaudRate(rate);
        const TermiosSettings t = toTermios(s, termios{});
        EXPECT_TRUE(t.standardBaudRate) << rate;
        EXPECT_EQ(cfgetospeed(&t.tio), constant) << rate;
        EXPECT_EQ(cfgetispeed(&t.tio), constant) << rate;
    }
}

// For other rates, zero included, standardBaudRate is false, baudRate carries the number as given
// and the record keeps the B1200 it came in with.
TEST(TermiosFromSettingsBaud, OtherRatesAreLeftForTheCustomRatePath) {
    for (std::int32_t rate : {250000, 31250, 14400, 0}) {
        TPortSettings s;
        s.setBaudRate(rate);
        termios before{};
        cfsetospeed(&before, B1200);
        const TermiosSettings t = toTermios(s, before);
        EXPECT_FALSE(t.standardBaudRate) << rate;
        EXPECT_EQ(t.baudRate, static_cast<std::uint32_t>(rate));
        EXPECT_EQ(cfgetospeed(&t.tio), B1200) << rate;
    }
}

}  // namespace
}  // namespace voz
