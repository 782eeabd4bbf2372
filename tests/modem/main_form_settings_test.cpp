/*
 * Checks that MainFormSettings writes the custom path, the serial port settings and the window
 * placement to a settings store, and reads them back into a form. Load fills the form and port and
 * returns the placement, or nothing when none was stored or the stored one is unusable. An
 * in-memory store keeps each test isolated.
 */
#include "modem/main_form_settings.h"

#include "base/memory_settings_store.h"
#include "form_fixture.h"

namespace voz {
namespace {

struct MainFormSettingsTest : FormTest {
    MemorySettingsStore store;
    MainFormSettings settings{store};
    TPortSettings port;
};

// An empty store leaves the form and port at their defaults: path "2", COM1 and 19200 baud.
TEST_F(MainFormSettingsTest, FirstStartKeepsTheDefaults) {
    const TPortSettings defaults;
    EXPECT_FALSE(settings.Load(form, port).has_value());
    EXPECT_EQ(form.E_CustomPath.Text(), "2");
    EXPECT_EQ(port.PortName(), "COM1");
    EXPECT_EQ(port.BaudRate(), 19200);
    EXPECT_EQ(port.DataBits(), defaults.DataBits());
    EXPECT_EQ(port.Parity(), defaults.Parity());
}

TEST_F(MainFormSettingsTest, RoundTripRestoresPathPortAndPlacement) {
    form.E_CustomPath.setText("3 7 12");
    port.setPortName("/dev/ttyUSB1");
    port.setBaudRate(9600);  // as found by speed detection
    port.setDataBits(7);
    port.setStopBits(TStopBits::Two);
    port.setParity(TParitys::Even);
    // A negative left edge and the maximized state must survive unchanged, as for a window on a
    // monitor left of the primary one.
    const WindowPlacement placed{-700, 40, 0, 551, WindowPlacement::wsMaximized};
    settings.Save(form, port, placed);

    // A second form on the same loop and UI proves the values come from the store, not from the
    // first form.
    TForm1 next{loop, ui};
    TPortSettings nextPort;
    const auto placement = settings.Load(next, nextPort);
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(*placement, placed);
    EXPECT_EQ(next.E_CustomPath.Text(), "3 7 12");
    EXPECT_EQ(nextPort.PortName(), "/dev/ttyUSB1");
    EXPECT_EQ(nextPort.BaudRate(), 9600);
    EXPECT_EQ(nextPort.DataBits(), 7);
    EXPECT_EQ(nextPort.StopBits(), TStopBits::Two);
    EXPECT_EQ(nextPort.Parity(), TParitys::Even);
}

// Even the default values are written, each under group "Raver_OR" with the Form1. prefix on
// placement keys.
TEST_F(MainFormSettingsTest, ValuesLiveInTheWindowsGroupWithPlacementSuffixes) {
    settings.Save(form, port, {10, 20, 699, 531, WindowPlacement::wsNormal});
    for (const char* key :
         {"E_CustomPath", "PortName", "BaudRate", "DataBits", "StopBits", "Parity", "Form1.Left",
          "Form1.Top", "Form1.Right", "Form1.Bottom", "Form1.WindowState"})
        EXPECT_TRUE(store.contains("Raver_OR", key)) << key;
}

// StopBits 7 and Parity -1 are out of range, and "fast" is not a number. Each falls back to its
// own default without disturbing the others.
TEST_F(MainFormSettingsTest, DamagedValuesFallBackToTheDefaults) {
    store.writeInteger("Raver_OR", "StopBits", 7);
    store.writeInteger("Raver_OR", "Parity", -1);
    store.writeString("Raver_OR", "BaudRate", "fast");
    // A placement without an area is not restored.
    store.writeInteger("Raver_OR", "Form1.Left", 100);
    // Left and Right are both 100, so the width is zero and Load reports no placement.
    store.writeInteger("Raver_OR", "Form1.Top", 100);
    store.writeInteger("Raver_OR", "Form1.Right", 100);
    store.writeInteger("Raver_OR", "Form1.Bottom", 300);
    const TPortSettings defaults;
    EXPECT_FALSE(settings.Load(form, port).has_value());
    EXPECT_EQ(port.StopBits(), defaults.StopBits());
    EXPECT_EQ(port.Parity(), defaults.Parity());
    EXPECT_EQ(port.BaudRate(), defaults.BaudRate());
}

}  // namespace
}  // namespace voz
