/*
 * Tests the main window's memory and terminal tools against a simulated concentrator whose RAM
 * holds a known byte pattern. Each test's fixture removes the tools' ini files, builds the rig on
 * a simulated line and keeps the main window's TerminalWindows child. Tests open a tool through
 * its menu action, set its form fields, press its buttons and compare the status text and the data
 * shown with the pattern. The slow variant delays every answer by 40 ms, so that a 0x2000-byte
 * read runs long enough to be stopped mid-way by a timer.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "concentrator_window_rig.h"
#include "gui/dump_window.h"
#include "gui/term_window.h"
#include "gui/terminal_windows.h"
#include "terminal/term_form_settings.h"

namespace voz::gui {
namespace {

// 16 KiB where byte i is i * 13 + 5 cut to a char; for example byte 0x120 is 288 * 13 + 5 = 3749,
// which is 0xA5 after the cut. Tests rebuild the pattern to compare against, so it must depend on
// the index alone.
Bytes ramPattern() {
    Bytes ram(0x4000, '\0');
    for (std::size_t i = 0; i < ram.size(); ++i) ram[i] = static_cast<char>(i * 13 + 5);
    return ram;
}

// The terminal and memory windows' ini files are gone before the test and after it.
struct FreshToolSettings {
    // As a base listed before ConcentratorWindowRig, this runs before the main window exists, so
    // no file left by an earlier run is read. The destructor runs after the rig's, so files
    // written during the test are removed too.
    FreshToolSettings() { remove(); }
    ~FreshToolSettings() { remove(); }
    static void remove() {
        std::filesystem::remove(TerminalWindows::SettingsPath(TermFormSettings::Extension));
        std::filesystem::remove(TerminalWindows::SettingsPath(TDumpForm::Extension));
    }
};

// The main window on a simulated concentrator that takes `answerDelayMs` over every answer.
struct ConcentratorToolsTest : ::testing::Test, FreshToolSettings, ConcentratorWindowRig {
    // Bases are built before members, so `window` already exists when `terminals` is looked up.
    // The default delay of 0 gives answers at once.
    explicit ConcentratorToolsTest(std::uint32_t answerDelayMs = 0)
        : ConcentratorWindowRig(config(), answersAfter(answerDelayMs)),
          terminals(window->findChild<TerminalWindows*>()) {}
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c;
        c.deviceId = 7;
        c.ram = ramPattern();
        return c;
    }

    // The memory window set to read `size` bytes of RAM at `address`.
    DumpWindow* memoryWindow(int address, int size) {
        // The test relies on the memory window existing as soon as the action has been triggered.
        window->findChild<QAction*>("Memory1")->trigger();
        DumpWindow* memory = terminals->memory();
        memory->form().CB_MemType.setText("Pure Memory");
        // With AllCheckBox cleared, the address and size set below bound the read, as the
        // comparisons with slices of ramPattern expect.
        memory->form().AllCheckBox.setChecked(false);
        memory->form().AddrRxSpinEdit.setValue(address);
        memory->form().SizeRxSpinEdit.setValue(size);
        return memory;
    }
    // Unlike the rig's status(), which looks only in the concentrator window, this reads the
    // status bar of any tool window.
    static QString status(QWidget* w) { return w->findChild<QStatusBar*>()->currentMessage(); }

    TerminalWindows* terminals = nullptr;
};

TEST_F(ConcentratorToolsTest, TheMemoryWindowReadsRamThroughTheDevice) {
    // Reads bytes 0x120 to 0x1AF, which are compared with the same slice of the pattern.
    DumpWindow* memory = memoryWindow(0x120, 0x90);
    memory->findChild<QPushButton*>("ReadButton")->click();
    EXPECT_EQ(status(memory), "Прочитано 0x90 байт");
    EXPECT_TRUE(memory->form().DumpView.Data() == ramPattern().substr(0x120, 0x90));
    // Once a read has finished, its progress bar is hidden.
    EXPECT_FALSE(memory->findChild<QProgressBar*>("ReadProgress")->isVisible());
}

TEST_F(ConcentratorToolsTest, TheTerminalSendsThroughTheTransitChannel) {
    window->findChild<QAction*>("erminal1")->trigger();
    // The terminal window may appear after the action returns, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminals->terminal() != nullptr; }));
    TermWindow* term = terminals->terminal();
    // The port is opened by hand before sending.
    form.Port1.setActive(true);
    term->findChild<QCheckBox*>("TransitCheckBox")->click();
    term->form().FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Bin));
    term->form().ChannelComboBox.setItemIndex(3);
    term->form().InterfaceComboBox.setItemIndex(2);
    QTest::keyClicks(term->findChild<QLineEdit*>("ToSendEdit"), "A1B2C3");
    term->findChild<QPushButton*>("SendButton")->click();
    // The simulated echo meter behind the channel answers with what it got.
    EXPECT_EQ(term->findChild<QLabel*>("TransitAnswerLabel")->text(), "A1B2C3");
}

struct SlowConcentratorTest : ConcentratorToolsTest {
    SlowConcentratorTest() : ConcentratorToolsTest(40) {}
};

// At 40 ms per answer, the timer fires after 600 ms, while the read is still running. The click
// returns only when the read ends, so the timer's callback runs inside it. shownProgress stays -1
// if the bar was hidden.
TEST_F(SlowConcentratorTest, StopEndsALongReadAndKeepsWhatCame) {
    DumpWindow* memory = memoryWindow(0, 0x2000);
    auto* progress = memory->findChild<QProgressBar*>("ReadProgress");
    auto* stop = memory->findChild<QPushButton*>("StopButton");
    // Stop is disabled while no read is running.
    EXPECT_FALSE(stop->isEnabled());
    int shownProgress = -1;
    QTimer::singleShot(600, [&] {
        shownProgress = progress->isVisible() ? progress->value() : -1;
        stop->click();
    });
    memory->findChild<QPushButton*>("ReadButton")->click();  // returns when the read ends
    EXPECT_GT(shownProgress, 0);
    EXPECT_LT(shownProgress, 100);
    EXPECT_TRUE(status(memory).startsWith("прерывание выполнения команды; прочитано"))
        << status(memory).toStdString();
    const Bytes& got = memory->form().DumpView.Data();
    EXPECT_GT(got.size(), 0u);
    EXPECT_LT(got.size(), 0x2000u);
    // What arrived before the stop is kept, and it must be an exact prefix of the RAM.
    EXPECT_TRUE(got == ramPattern().substr(0, got.size()));
    // After the stop, Stop is disabled again and Read is enabled again.
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(memory->findChild<QPushButton*>("ReadButton")->isEnabled());
}

}  // namespace
}  // namespace voz::gui
