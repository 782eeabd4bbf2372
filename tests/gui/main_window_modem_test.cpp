/*
 * Tests the main window's modem Read and Write tool buttons against a simulated modem on a
 * pseudo-terminal. The modem's memory is an image built by a separate TForm1 with the village
 * preset and three changed fields, so a successful read shows up as fields that differ from the
 * window's start-up values. press clicks a tool button and waits up to 30 s for the status bar to
 * show the operation's final text.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "sim/simulated_modem.h"

namespace voz::gui {
namespace {

// Upper bound for one modem operation in press.
constexpr int kOperationMs = 30000;

// The window against a simulated modem on a pseudo-terminal, both at 19200 bit/s, with a
// configuration in its memory that differs from the window's start-up fields.
struct MainWindowModemTest : ::testing::Test {
    QtEventLoop loop;
    ScriptedUiServices ui;
    MemorySettingsStore store;
    // Declared before form and window, so the pseudo-terminal exists when the constructor points
    // Port1 at it. storedConfiguration runs during member initialisation, after loop and ui are
    // built.
    sim::SimulatedModem modem{storedConfiguration(), sim::LineOptions{19200, false}, {}};
    TForm1 form{loop, ui};
    MainWindow window{form, store};

    MainWindowModemTest() { form.Port1.Settings().setPortName(modem.slavePath()); }
    // The port is closed before the members holding the window and the modem are destroyed.
    ~MainWindowModemTest() override { form.Port1.setActive(false); }

    sim::ModemConfig storedConfiguration() {
        // A form of its own, so the window's fields keep their start-up values until a read fills
        // them.
        TForm1 source{loop, ui};
        source.ApplyVillagePreset();
        source.E_IntfNetID.setText("17");
        source.E_RadioNetID.setText("23");
        source.Edit5.setText("3");
        sim::ModemConfig config;
        config.image = source.BuildImage();
        return config;
    }

    QString status() { return window.findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
    QString text(const char* name) { return window.findChild<QLineEdit*>(name)->text(); }
    // Returns false if the status never equals `done` within kOperationMs; the tests then print
    // whatever status was shown.
    bool press(const char* button, const QString& done) {
        QTest::mouseClick(window.findChild<QToolButton*>(button), Qt::LeftButton);
        return QTest::qWaitFor([&] { return status() == done; }, kOperationMs);
    }
};

TEST_F(MainWindowModemTest, ReadFillsTheFieldsFromTheModem) {
    window.show();
    ASSERT_TRUE(press("ToolButton2", "Read OK")) << status().toStdString();
    EXPECT_EQ(text("E_IntfNetID"), "17");
    EXPECT_EQ(text("E_RadioNetID"), "23");
    EXPECT_EQ(text("Edit5"), "3");
    // 9600 and the second band button come from the village preset written into the modem.
    EXPECT_EQ(window.findChild<QComboBox*>("CB_TerminalBR")->currentText(), "9600");
    EXPECT_TRUE(
        window.findChild<QGroupBox*>("RG_BAND")->findChildren<QRadioButton*>()[1]->isChecked());
    // No message box was raised during the read.
    EXPECT_TRUE(ui.messages().empty());

    // The picture of the window for the user guide, when asked for.
    if (const QByteArray path = qgetenv("VOZ_SCREENSHOT"); !path.isEmpty()) {
        form.PageControl1.setActivePageIndex(0);
        // The route page is shown at start, so page 0 is selected before the grab.
        QTest::qWait(300);  // let the lamps settle
        ASSERT_TRUE(window.grab().save(QString::fromLocal8Bit(path)));
    }
}

TEST_F(MainWindowModemTest, WriteStoresWhatTheFieldsSay) {
    auto* address = window.findChild<QLineEdit*>("E_IntfNetID");
    address->selectAll();
    QTest::keyClicks(address, "99");
    ASSERT_TRUE(press("ToolButton1", "Write OK")) << status().toStdString();

    // The field is changed before reading, so "99" can only come from what the write stored in the
    // modem.
    form.E_IntfNetID.setText("5");
    ASSERT_TRUE(press("ToolButton2", "Read OK")) << status().toStdString();
    EXPECT_EQ(text("E_IntfNetID"), "99");
}

}  // namespace
}  // namespace voz::gui
