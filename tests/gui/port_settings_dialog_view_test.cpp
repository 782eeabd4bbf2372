/*
 * Drives the real Qt port-settings dialog through TCOMSettingsForm, acting on it from a zero-delay
 * timer the way a person would. The fixture's execute queues the user's actions, points the form
 * at a fresh TPortSettings and calls Execute, whose modal loop is already running when the timer
 * fires. Each test then checks the flag Execute returned and what the settings hold afterwards.
 * The tests cover closing the dialog with Enter, with Escape and with a focused button, the
 * Advanced toggle, and a rejected speed, whose error text is read back from ScriptedUiServices.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/scripted_ui_services.h"
#include "gui/port_settings_dialog_view.h"

namespace voz::gui {
namespace {

// Runs Execute with the Qt dialog; `user` acts on the open dialog like a person would.
struct PortDialogViewTest : ::testing::Test {
    // The bad-speed test reads the error the form reported from this object's messages().
    ScriptedUiServices ui;
    // Starts from TPortSettings' defaults, which the tests expect to show port name COM1.
    TPortSettings settings;
    // The lister lambda supplies the only list entry, /dev/ttyUSB0, yet the combo shows the name
    // held in settings, so its text and its first item differ.
    TCOMSettingsForm dialog{ui, showPortSettingsModally(nullptr),
                            [] { return std::vector<std::string>{"/dev/ttyUSB0"}; }};

    bool execute(std::function<void(QDialog&)> user) {
        // A zero-delay single shot runs only when control reaches an event loop. Here that loop is
        // the modal one started by Execute, so the dialog is already the active modal widget when
        // user runs.
        QTimer::singleShot(0, [user] {
            auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // ASSERT_NE only ends this lambda, so the user's actions are skipped when no dialog is
            // modal.
            ASSERT_NE(open, nullptr);
            user(*open);
        });
        // Execute fills the dialog from this pointer and writes the confirmed choices back through
        // it, so it has to be set first.
        dialog.Settings = &settings;
        return dialog.Execute();
    }
};

TEST_F(PortDialogViewTest, EnterConfirmsTheTypedChoices) {
    const bool confirmed = execute([](QDialog& open) {
        EXPECT_EQ(open.windowTitle(), "Port Settings");
        auto* portName = open.findChild<QComboBox*>("PortName");
        ASSERT_NE(portName, nullptr);
        // The editable combo shows the stored name even though the lister never offered it.
        EXPECT_EQ(portName->currentText(), "COM1");
        EXPECT_EQ(portName->itemText(0), "/dev/ttyUSB0");
        portName->setFocus();
        // Selecting all first makes keyClicks replace the text instead of appending to it.
        portName->lineEdit()->selectAll();
        QTest::keyClicks(portName, "COM12");
        auto* baud = open.findChild<QComboBox*>("BaudRate");
        // Clearing the index first means 9600 can only come from the activated signal, not from an
        // item that was already selected.
        baud->setCurrentIndex(-1);
        emit baud->activated(10);  // "9600" picked from the list
        // Return on the dialog itself acts as the default Ok button.
        QTest::keyClick(&open, Qt::Key_Return);
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(settings.PortName(), "COM12");
    EXPECT_EQ(settings.BaudRate(), 9600);
}

TEST_F(PortDialogViewTest, EnterInTheTypedFieldConfirmsWhatWasTyped) {
    const bool confirmed = execute([](QDialog& open) {
        auto* baud = open.findChild<QComboBox*>("BaudRate");
        baud->setFocus();
        baud->lineEdit()->selectAll();
        // 250000 is typed rather than picked, so it can only reach settings through the combo's
        // edit text.
        QTest::keyClicks(baud, "250000");
        auto* portName = open.findChild<QComboBox*>("PortName");
        portName->setFocus();
        portName->lineEdit()->selectAll();
        QTest::keyClicks(portName, "COM12");
        // Return goes to the focused combo's line edit, and the test expects it to reach the
        // default button instead of stopping in the combo.
        QTest::keyClick(portName, Qt::Key_Return);
        EXPECT_FALSE(open.isVisible()) << "Enter must press Ok";
        // Rejecting a dialog that is still open lets Execute return after the failed expectation,
        // instead of blocking the test.
        if (open.isVisible()) open.reject();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(settings.PortName(), "COM12");
    EXPECT_EQ(settings.BaudRate(), 250000);
}

TEST_F(PortDialogViewTest, EscapeCancelsAndLeavesTheSettings) {
    const bool confirmed = execute([](QDialog& open) {
        auto* portName = open.findChild<QComboBox*>("PortName");
        portName->lineEdit()->selectAll();
        QTest::keyClicks(portName, "COM5");
        // Escape rejects the dialog, so the typed COM5 never reaches settings.
        QTest::keyClick(&open, Qt::Key_Escape);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(settings.PortName(), "COM1");
}

TEST_F(PortDialogViewTest, EnterOnAFocusedButtonPressesThatButton) {
    const bool confirmed = execute([](QDialog& open) {
        auto* portName = open.findChild<QComboBox*>("PortName");
        portName->lineEdit()->selectAll();
        QTest::keyClicks(portName, "COM5");
        auto* advanced = open.findChild<QPushButton*>("Advanced_Bt");
        advanced->setFocus();
        // Enter on a focused button presses that button. Here Advanced toggles its label and the
        // dialog stays open.
        QTest::keyClick(advanced, Qt::Key_Return);
        EXPECT_EQ(advanced->text(), "Advanced <<");
        auto* cancel = open.findChild<QPushButton*>("Cancel_Bt");
        cancel->setFocus();
        // Enter on the focused Cancel button cancels, even though a port name was typed.
        QTest::keyClick(cancel, Qt::Key_Return);
        // Same fallback as above, in case Cancel did not close the dialog.
        if (open.isVisible()) open.reject();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(settings.PortName(), "COM1");
}

TEST_F(PortDialogViewTest, AdvancedShowsAndHidesTheLineSettings) {
    execute([](QDialog& open) {
        auto* advanced = open.findChild<QGroupBox*>("Advanced");
        auto* button = open.findChild<QPushButton*>("Advanced_Bt");
        ASSERT_TRUE(advanced && button);
        // The line settings start collapsed.
        EXPECT_FALSE(advanced->isVisible());
        const int collapsed = open.height();
        QTest::mouseClick(button, Qt::LeftButton);
        // processEvents lets the layout apply the new visibility before the height is compared.
        QApplication::processEvents();
        EXPECT_TRUE(advanced->isVisible());
        EXPECT_EQ(button->text(), "Advanced <<");
        EXPECT_GT(open.height(), collapsed);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(advanced->isVisible());
        EXPECT_EQ(button->text(), "Advanced >>");
        // Cancel closes the dialog so that Execute returns.
        QTest::mouseClick(open.findChild<QPushButton*>("Cancel_Bt"), Qt::LeftButton);
    });
}

TEST_F(PortDialogViewTest, BadSpeedShowsTheErrorAndKeepsTheSettings) {
    const bool confirmed = execute([](QDialog& open) {
        auto* baud = open.findChild<QComboBox*>("BaudRate");
        baud->lineEdit()->selectAll();
        QTest::keyClicks(baud, "fast");
        // Ok with a non-numeric speed reports a conversion error instead of storing anything.
        QTest::mouseClick(open.findChild<QPushButton*>("Ok_Bt"), Qt::LeftButton);
    });
    EXPECT_FALSE(confirmed);
    // The speed is compared with a fresh TPortSettings, so the test does not depend on what the
    // default speed is.
    EXPECT_EQ(settings.BaudRate(), TPortSettings().BaudRate());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "'fast' is not a valid integer value");
}

}  // namespace
}  // namespace voz::gui
