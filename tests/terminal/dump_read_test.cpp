/*
 * Drives TDumpForm against a simulated concentrator port to check memory reads end to end: the
 * chosen area and range go out as requests, the answers fill DumpView, and the status line and
 * progress bar report the outcome. The fixture fills the simulated RAM, flash and EEPROM with
 * different patterns, so reading the wrong area shows up in the compared bytes. The port answers
 * inside SendData, so each read has finished when the click returns and no loop time is advanced.
 * expectIdle confirms that the buttons and progress bar are back at rest.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "concentrator_port.h"
#include "terminal/dump_form.h"

namespace voz {
namespace {

// Positions of the areas in CB_MemType, in list order. The tests pass them as item indices, so the
// order must match the combo box.
enum Item {
    UsedConfiguration,
    FullConfiguration,
    NodeTable,
    WorkParams,
    ProductionInfo,
    PureEeprom,
    PureMemory,
    PureFram,
    PureDataFlash
};

// Prints upper-case hex with no prefix or padding, so 0x300 gives "300", to match the status line,
// which writes its own 0x.
std::string hexText(std::size_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%zX", value);
    return text;
}

// Byte i is (i*7 + seed) mod 256. Patterns with different seeds therefore differ at every offset;
// at offset 0, seeds 1, 2 and 3 give bytes 1, 2 and 3.
Bytes pattern(std::size_t size, int seed) {
    Bytes b(size, '\0');
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return b;
}

class DumpReadTest : public ::testing::Test {
  protected:
    // RAM and flash get 0x800 bytes and EEPROM gets 18432. The recorder keeps only positions
    // reported while the bar is visible, so hiding the bar at the end adds no entry.
    DumpReadTest() {
        sim::ConcentratorConfig config;
        config.ram = pattern(0x800, 1);
        config.flash = pattern(0x800, 2);
        config.eprom = pattern(18432, 3);
        port.behaviour = sim::ConcentratorBehaviour(config);
        form.setPort(&port);
        form.ReadProgress.subscribe([this] {
            if (form.ReadProgress.Visible()) progress.push_back(form.ReadProgress.Position());
        });
    }
    // The item is chosen before the box is unticked, because choosing the used configuration ticks
    // it again. Unticked, the address and size fields take effect.
    void read(int item, std::uint32_t address, std::uint32_t size) {
        form.CB_MemType.setItemIndex(item);
        form.AllCheckBox.setChecked(false);
        form.AddrRxSpinEdit.setValue(address);
        form.SizeRxSpinEdit.setValue(size);
        form.ReadButton.click();
    }
    void expectIdle() {
        EXPECT_TRUE(form.ReadButton.Enabled());
        EXPECT_FALSE(form.StopButton.Enabled());
        EXPECT_FALSE(form.ReadProgress.Visible());
    }

    VirtualEventLoop loop;
    ScriptedUiServices ui;
    test::ConcentratorPort port;
    TDumpForm form{loop, ui};
    std::vector<int> progress;
};

TEST_F(DumpReadTest, ReadsTheChosenMemoryWithProgress) {
    struct Case {
        int item;
        const Bytes& memory;
    };
    // FullConfiguration reads the same EEPROM as PureEeprom, so both cases compare against
    // config.eprom.
    const auto& config = port.behaviour.config();
    for (const Case& c : {Case{PureMemory, config.ram}, Case{PureDataFlash, config.flash},
                          Case{PureEeprom, config.eprom}, Case{FullConfiguration, config.eprom}}) {
        SCOPED_TRACE(c.item);
        progress.clear();
        read(c.item, 0x110, 0x50);
        EXPECT_EQ(form.DumpView.Data(), c.memory.substr(0x110, 0x50));
        EXPECT_EQ(form.StatusLine.SimpleText(), "Прочитано 0x50 байт");
        // The steps match reads of 0x20 bytes: 0x20 and 0x40 of 0x50 are 40% and 80%, and the last
        // 0x10 bytes reach 100. Position 0 is reported when the bar appears.
        EXPECT_EQ(progress, (std::vector<int>{0, 40, 80, 100}));
        expectIdle();
    }
}

TEST_F(DumpReadTest, TheUsedConfigurationIsShownEvenWhenItDoesNotParse) {
    form.CB_MemType.setItemIndex(UsedConfiguration);
    form.ReadButton.click();
    const Bytes& got = form.DumpView.Data();
    // At least the header and the base descriptors, as the memory holds them.
    ASSERT_GE(got.size(), 768u);
    EXPECT_TRUE(got.substr(0, 768) == port.behaviour.config().eprom.substr(0, 768));
    // The patterned memory holds no valid configuration: the reason comes first.
    const std::string& status = form.StatusLine.SimpleText();
    // The status must end with the size actually shown, in hexText form, after whatever reason
    // text comes first.
    EXPECT_TRUE(status.ends_with("; прочитано 0x" + hexText(got.size()) + " байт")) << status;
    expectIdle();
}

TEST_F(DumpReadTest, AreasWithoutARequestSendNothing) {
    // Each area without a request must empty the view, even of earlier content, and name the area
    // by the combo box's text.
    for (int item : {NodeTable, WorkParams, ProductionInfo, PureFram}) {
        form.DumpView.Assign("old");
        form.CB_MemType.setItemIndex(item);
        form.ReadButton.click();
        EXPECT_EQ(form.DumpView.Size(), 0u);
        EXPECT_EQ(form.StatusLine.SimpleText(),
                  "У концентратора нет запроса для области «" + form.CB_MemType.Text() + "»");
    }
    // A zero size is refused before anything is sent, so none of the reads in this test puts a
    // request on the port.
    read(PureMemory, 0, 0);
    EXPECT_EQ(form.StatusLine.SimpleText(), "Размер равен нулю: читать нечего");
    EXPECT_TRUE(port.requests.empty());
}

TEST_F(DumpReadTest, StopKeepsWhatWasReadAndSaysWhy) {
    // This subscriber is added after the fixture's recorder and clicks Stop from inside a progress
    // report once the bar reaches 50%.
    form.ReadProgress.subscribe([this] {
        if (form.ReadProgress.Position() >= 50) form.StopButton.click();
    });
    // At 0x20 bytes a block, 50% of 0x100 is reported after 0x80 bytes. Dropping that block leaves
    // 0x60 bytes.
    read(PureMemory, 0, 0x100);
    // The block whose report carried the click counts as stopped, like one cut off mid-wait.
    EXPECT_EQ(form.DumpView.Data(), port.behaviour.config().ram.substr(0, 0x60));
    EXPECT_EQ(form.StatusLine.SimpleText(), "прерывание выполнения команды; прочитано 0x60 байт");
    expectIdle();
}

TEST_F(DumpReadTest, ASilentDeviceEndsTheReadWithItsResult) {
    // With answering off, the port still records requests but never replies. The read must then
    // end with the no-answer reason, a 0x0 byte count and released controls.
    port.answering = false;
    form.Device().Transactions = 2;
    read(PureMemory, 0, 0x40);
    EXPECT_EQ(form.DumpView.Size(), 0u);
    EXPECT_EQ(form.StatusLine.SimpleText(), "нет ответа от устройства; прочитано 0x0 байт");
    expectIdle();
}

}  // namespace
}  // namespace voz
