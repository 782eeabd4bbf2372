/*
 * Runs the main window against a simulated modem and checks the terminal and memory windows it
 * manages through TerminalWindows. The fixture points Port1 at the modem's slave end and builds
 * MainWindow on the form and a memory settings store. It deletes the terminal ini file before and
 * after each test, and the dump ini file after, so saved state such as macros carries over only
 * within a test. Terminals opened from the menu appear only after the event loop runs, so the
 * helpers wait for them. The tests cover a real read, the port's link bookkeeping, macro
 * persistence, panel enabling and shutdown.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "gui/dump_window.h"
#include "gui/hex_view.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "gui/term_window.h"
#include "gui/terminal_windows.h"
#include "sim/simulated_modem.h"
#include "terminal/term_form_settings.h"

namespace voz::gui {
namespace {

// A full read over the simulated line can take far longer than qWaitFor's default wait.
constexpr int kOperationMs = 30000;

// The main window on a simulated modem, with the terminal's ini file started afresh.
struct TerminalWindowTest : ::testing::Test {
    QtEventLoop loop;
    ScriptedUiServices ui;
    MemorySettingsStore store;
    sim::SimulatedModem modem{sim::ModemConfig{}, sim::LineOptions{19200, false}, {}};
    TForm1 form{loop, ui};
    std::unique_ptr<MainWindow> window;
    TerminalWindows* terminals = nullptr;

    TerminalWindowTest() {
        // Removing the terminal's ini file first keeps macros from an earlier run from showing up.
        std::filesystem::remove(TerminalWindows::SettingsPath(TermFormSettings::Extension));
        // Port1 is pointed at the modem's slave end before the window is built on the form.
        form.Port1.Settings().setPortName(modem.slavePath());
        window = std::make_unique<MainWindow>(form, store);
        // TerminalWindows is a child of the main window, so it is found rather than constructed.
        terminals = window->findChild<TerminalWindows*>();
    }
    ~TerminalWindowTest() override {
        // The window is destroyed before the port is deactivated and before the ini files are
        // removed.
        window.reset();
        form.Port1.setActive(false);
        std::filesystem::remove(TerminalWindows::SettingsPath(TermFormSettings::Extension));
        std::filesystem::remove(TerminalWindows::SettingsPath(TDumpForm::Extension));
    }

    TermWindow* openTerminal() {
        // The action name is used as it stands.
        window->findChild<QAction*>("erminal1")->trigger();
        EXPECT_EQ(terminals->terminal(), nullptr);  // made after the menu has returned
        EXPECT_TRUE(QTest::qWaitFor([&] { return terminals->terminal() != nullptr; }));
        return terminals->terminal();
    }
    void closeTerminal() {
        // close() does not remove the terminal at once, so the wait is for TerminalWindows to
        // report none.
        terminals->terminal()->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return terminals->terminal() == nullptr; }));
    }
    QAction* menuItem(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // Returns the text most recently shown in the main window's status bar.
    QString status() { return window->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
};

TEST_F(TerminalWindowTest, TheTerminalSeesTheModemTrafficOfARead) {
    TermWindow* term = openTerminal();
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->form().PortLink1.Port(), &form.Port1);
    // ToolButton2 starts a read from the modem, and the status bar says Read OK when the read
    // completes.
    QTest::mouseClick(window->findChild<QToolButton*>("ToolButton2"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status() == "Read OK"; }, kOperationMs))
        << status().toStdString();
    const TrafficView& view = term->form().View;
    // Waits until the last logged byte is a received one, so the final answer is in the view
    // before it is split.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return view.Size() > 0 && !view.IsSent(view.Size() - 1); }, 1000));
    // Every request the window wrote is there, marked sent, and so is every answer, unmarked
    // (a fast far side may answer before the port reports the write).
    std::string sent;
    std::string received;
    // Each byte goes to sent or received by its own flag, so interleaving does not matter.
    for (std::size_t i = 0; i < view.Size(); ++i)
        (view.IsSent(i) ? sent : received) += view.Data()[i];
    EXPECT_TRUE(sent.starts_with("/FFFE")) << sent.substr(0, 40);
    EXPECT_TRUE(sent.ends_with("\r\n"));
    EXPECT_TRUE(received.starts_with("/FFFE")) << received.substr(0, 40);
    // Equal counts of '/' mean each request that starts with '/' drew one answer.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '/'),
              std::count(received.begin(), received.end(), '/'));
    // grab renders the hex view off screen, which exercises its painting.
    term->hexView()->grab();  // paints the traffic without complaint
}

TEST_F(TerminalWindowTest, OneWindowAttachedEachTimeAndDetachedWhenClosed) {
    const std::size_t ownLinks = form.Port1.Links().size();  // the engine and the lamps
    TermWindow* first = openTerminal();
    // Detaching the first terminal's link lets the second trigger show that the same window is
    // reattached rather than a new one made.
    first->form().PortLink1.setPort(nullptr);
    window->findChild<QAction*>("erminal1")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->form().PortLink1.Port() == &form.Port1; }));
    EXPECT_EQ(terminals->terminal(), first);
    // Exactly one link is added, however many times the item is triggered.
    EXPECT_EQ(form.Port1.Links().size(), ownLinks + 1);
    closeTerminal();
    // Closing the terminal removes its link again.
    EXPECT_EQ(form.Port1.Links().size(), ownLinks);
}

TEST_F(TerminalWindowTest, AMacroSurvivesClosingAndReopening) {
    TermWindow* term = openTerminal();
    QTest::keyClicks(term->findChild<QLineEdit*>("ToSendEdit"), "/?42!");
    QMenu* save = menuItem(term->sendMenu(), "Сохранить макрос")->menu();
    ASSERT_NE(save, nullptr);
    // The third entry of the save menu is slot 3, and saving relabels it with its number and the
    // macro text.
    save->actions()[2]->trigger();
    EXPECT_EQ(save->actions()[2]->text(), "3 /?42!");
    // After closing, the macro must come back from the saved settings when the terminal is
    // reopened.
    closeTerminal();

    term = openTerminal();
    QMenu* select = menuItem(term->sendMenu(), "Выбрать макрос")->menu();
    // The select menu lists ten slots, and an empty slot shows its number and a blank.
    ASSERT_EQ(select->actions().size(), 10);
    EXPECT_EQ(select->actions()[2]->text(), "3 /?42!");
    EXPECT_EQ(select->actions()[3]->text(), "4 ");
    auto* toSend = term->findChild<QLineEdit*>("ToSendEdit");
    toSend->selectAll();
    QTest::keyClicks(toSend, "other");
    // The form's edit mirrors the Qt line edit, so 'other' has to be there before the macro
    // replaces it.
    ASSERT_EQ(term->form().ToSendEdit.Text(), "other");
    select->actions()[2]->trigger();
    EXPECT_EQ(term->findChild<QLineEdit*>("ToSendEdit")->text(), "/?42!");
}

TEST_F(TerminalWindowTest, TheTransitPanelIsDisabledWhenTheWindowOpens) {
    TermWindow* term = openTerminal();
    auto* panel = term->findChild<QWidget*>("TransitPanel");
    ASSERT_NE(panel, nullptr);
    // The panel starts disabled, and clicking the transit check box enables it.
    EXPECT_FALSE(panel->isEnabled());
    term->findChild<QCheckBox*>("TransitCheckBox")->click();
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(TerminalWindowTest, ExitEndsTheProgramWhileTheTerminalAndMemoryWindowsAreOpen) {
    window->show();
    ASSERT_NE(openTerminal(), nullptr);
    window->findChild<QAction*>("Memory1")->trigger();
    QTimer exit;
    exit.setSingleShot(true);
    // Exit is triggered from inside exec, as a user choosing the menu item would do.
    QObject::connect(&exit, &QTimer::timeout,
                     [&] { window->findChild<QAction*>("N2")->trigger(); });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    // If the program is still running after 5 s, exec returns 1 and the test fails instead of
    // hanging.
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    exit.start(0);
    stillRunning.start(5000);
    // Exit must end the loop with code 0 even while the terminal and memory windows are open.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(TerminalWindowTest, TheMemoryItemShowsTheHiddenMemoryWindow) {
    // The memory window exists from the start, only hidden.
    ASSERT_NE(terminals->memory(), nullptr);
    EXPECT_FALSE(terminals->memory()->isVisible());
    window->findChild<QAction*>("Memory1")->trigger();
    // Memory1 shows the existing window rather than creating one.
    EXPECT_TRUE(terminals->memory()->isVisible());
    EXPECT_EQ(terminals->memory()->windowTitle(), "Память");
}

}  // namespace
}  // namespace voz::gui
