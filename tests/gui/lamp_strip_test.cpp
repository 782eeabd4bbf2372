/*
 * Tests how LampStrip paints the state of a TUartLeds model: grey while the port is closed, a
 * colour for each line while it is open, and the RX lamp's timed flash. Each test sets the model
 * through UpdateStatus, calls refresh, then samples pixels from a grab of the strip.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "gui/lamp_strip.h"

namespace voz::gui {
namespace {

// The colour painted in the middle of lamp i's face.
QColor painted(LampStrip& strip, int i) {
    const QImage image = strip.grab().toImage();
    // Lamp i is sampled at x = 10 + 24 * i + 9 and y = 18; lamp 2, for example, is sampled at (67,
    // 18). This assumes lamps 24 px apart, the first starting 10 px in.
    return image.pixelColor(10 + 24 * i + 9, 14 + 4);
}

struct LampStripTest : ::testing::Test {
    TUartLeds leds;
    LampStrip strip{leds};
};

TEST_F(LampStripTest, ClosedPortPaintsEveryLampGrey) {
    // Every line is set, yet with the port closed all the lamps stay grey.
    TPortStatus all{true, true, true, true, true};
    leds.UpdateStatus(all, false);
    strip.refresh();
    for (int i = 0; i < TUartLeds::LampCount; ++i)
        EXPECT_EQ(painted(strip, i), QColor(128, 128, 128)) << i;
}

TEST_F(LampStripTest, OpenPortPaintsEachLineInItsColours) {
    TPortStatus status;
    status.CTS = true;
    status.RLSD = true;
    leds.UpdateStatus(status, true);
    strip.refresh();
    EXPECT_EQ(painted(strip, TUartLeds::CTS), QColor(255, 0, 255));  // fuchsia: set
    EXPECT_EQ(painted(strip, TUartLeds::DSR), QColor(0, 128, 0));    // green: clear
    EXPECT_EQ(painted(strip, TUartLeds::DCD), QColor(255, 255, 0));
    EXPECT_EQ(painted(strip, TUartLeds::RI), QColor(0, 0, 128));
    EXPECT_EQ(painted(strip, TUartLeds::RTS), QColor(128, 128, 128));  // never lights
}

TEST_F(LampStripTest, ReceivedChunkLightsRxForFourTicks) {
    const TPortStatus idle;
    // Six idle ticks first, so that the start-up flash no longer colours RX.
    for (int i = 0; i < 6; ++i) leds.UpdateStatus(idle, true);  // the start-up flash is over
    leds.FlashRX();
    std::vector<QColor> seen;
    // Each UpdateStatus after FlashRX is one tick: RX shows lime for four ticks and green on the
    // fifth.
    for (int i = 0; i < 5; ++i) {
        leds.UpdateStatus(idle, true);
        strip.refresh();
        seen.push_back(painted(strip, TUartLeds::RX));
    }
    const QColor lime(0, 255, 0), green(0, 128, 0);
    EXPECT_EQ(seen, (std::vector<QColor>{lime, lime, lime, lime, green}));
    // TX was not flashed, so it keeps its idle dark red.
    EXPECT_EQ(painted(strip, TUartLeds::TX), QColor(128, 0, 0));
}

TEST_F(LampStripTest, HasTheStripsSize) {
    // The strip's size is fixed at 202 by 26.
    EXPECT_EQ(strip.size(), QSize(202, 26));
}

}  // namespace
}  // namespace voz::gui
