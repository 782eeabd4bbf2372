/*
 * Checks the eight-lamp line display, TX, RX, DTR, RTS, CTS, DSR, DCD and RI in that index order.
 * UpdateStatus takes a TPortStatus and whether the port is open: an open port shows each line lamp
 * in its on or off colour, a closed one greys all lamps. FlashTX and FlashRX light their lamp for
 * four UpdateStatus calls, and a new object starts with both flashes pending. Tick on its own
 * leaves the flash lamps grey.
 */
#include "port/uart_leds.h"

#include <gtest/gtest.h>

#include <functional>

namespace voz {
namespace {

using namespace colors;

TPortStatus allLinesSet() {
    return {.CTS = true, .DSR = true, .Ring = true, .RLSD = true, .DTR = true};
}

// Counts the ticks a lamp stays lit, up to a limit.
int litTicks(TUartLeds& leds, TUartLeds::Lamp lamp, bool active = true) {
    int ticks = 0;
    for (int i = 0; i < 10; ++i) {
        leds.UpdateStatus({}, active);
        if (leds.Lamps(lamp).Color() == leds.Lamps(lamp).OnColor()) ++ticks;
    }
    return ticks;
}

TEST(UartLeds, NewLampsShowTheirCaptionsAndOffColours) {
    const TUartLeds leds;
    const char* captions[] = {"TX", "RX", "DTR", "RTS", "CTS", "DSR", "DCD", "RI"};
    // Off colours in caption order; CTS and DTR share purple, RX and DSR share green.
    const TColor off[] = {clMaroon, clGreen, clPurple, clTeal, clPurple, clGreen, clOlive, clNavy};
    for (int i = 0; i < TUartLeds::LampCount; ++i) {
        EXPECT_EQ(leds.Lamps(i).Index(), i);
        EXPECT_EQ(leds.Lamps(i).Caption(), captions[i]);
        EXPECT_EQ(leds.Lamps(i).Color(), off[i]) << captions[i];
    }
}

// Pending flashes and every line up still give grey once the port is reported closed.
TEST(UartLeds, ClosedPortGreysEveryLampWhateverTheRecordSays) {
    TUartLeds leds;
    leds.FlashRX();
    leds.FlashTX();
    leds.UpdateStatus(allLinesSet(), false);
    for (int i = 0; i < TUartLeds::LampCount; ++i) EXPECT_EQ(leds.Lamps(i).Color(), clGray) << i;
}

struct LineCase {
    const char* name;
    TUartLeds::Lamp lamp;
    std::function<void(TPortStatus&)> set;
    TColor on;
    TColor off;
};

class UartLedsLine : public testing::TestWithParam<LineCase> {};

// An all-false status shows the off colour first, so the later on colour comes from the one field
// the case sets.
TEST_P(UartLedsLine, OpenPortShowsTheLine) {
    TUartLeds leds;
    TPortStatus status;
    leds.UpdateStatus(status, true);
    EXPECT_EQ(leds.Lamps(GetParam().lamp).Color(), GetParam().off);
    GetParam().set(status);
    leds.UpdateStatus(status, true);
    EXPECT_EQ(leds.Lamps(GetParam().lamp).Color(), GetParam().on);
}

// The DCD lamp follows the RLSD field and the RI lamp the Ring field.
INSTANTIATE_TEST_SUITE_P(
    Lines, UartLedsLine,
    testing::Values(
        LineCase{"CTS", TUartLeds::CTS, [](auto& s) { s.CTS = true; }, clFuchsia, clPurple},
        LineCase{"DSR", TUartLeds::DSR, [](auto& s) { s.DSR = true; }, clLime, clGreen},
        LineCase{"DCD", TUartLeds::DCD, [](auto& s) { s.RLSD = true; }, clYellow, clOlive},
        LineCase{"RI", TUartLeds::RI, [](auto& s) { s.Ring = true; }, clBlue, clNavy},
        LineCase{"DTR", TUartLeds::DTR, [](auto& s) { s.DTR = true; }, clFuchsia, clPurple}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Even with the port open and every line in allLinesSet up, RTS shows grey rather than an on or
// off colour.
TEST(UartLeds, RtsNeverLights) {
    TUartLeds leds;
    leds.UpdateStatus(allLinesSet(), true);
    EXPECT_EQ(leds.Lamps(TUartLeds::RTS).Color(), clGray);
}

// No Flash call is made: each new object's TX and RX are lit for four ticks from creation.
TEST(UartLeds, FlashesLightForFourTicksRightAfterCreation) {
    TUartLeds leds;
    EXPECT_EQ(litTicks(leds, TUartLeds::TX), 4);
    TUartLeds other;
    EXPECT_EQ(litTicks(other, TUartLeds::RX), 4);
}

TEST(UartLeds, OneChunkLightsTheLampForFourTicks) {
    TUartLeds leds;
    // Runs off the creation flash first, so the next count measures FlashRX alone.
    litTicks(leds, TUartLeds::RX);
    leds.FlashRX();
    EXPECT_EQ(litTicks(leds, TUartLeds::RX), 4);
    // TX's creation flash expired during the same updates, so it is back at its off colour.
    EXPECT_EQ(leds.Lamps(TUartLeds::TX).Color(), clMaroon);
    leds.FlashTX();
    EXPECT_EQ(litTicks(leds, TUartLeds::TX), 4);
}

// A new object shows TX maroon and RX green, so the grey here comes from Tick itself while no
// UpdateStatus call has reported the port open.
TEST(UartLeds, TickAloneKeepsFlashesGreyUntilAnUpdateSaysActive) {
    TUartLeds leds;
    leds.Tick();
    EXPECT_EQ(leds.Lamps(TUartLeds::TX).Color(), clGray);
    EXPECT_EQ(leds.Lamps(TUartLeds::RX).Color(), clGray);
}

}  // namespace
}  // namespace voz
