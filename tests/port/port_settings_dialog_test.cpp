/*
 * Drives TCOMSettingsForm, the dialog that edits a TPortSettings through a TUartSettings_Form,
 * with a scripted user in place of a real window. The dialog loads the settings into the form and
 * calls the show callback, where the test plays the user. It writes values back only on OK with
 * valid numbers. Cancel, closing without a button, or a refused number leave the settings
 * untouched, and a refusal is reported through the UI services as an error message. The last two
 * tests check the form on its own: the Advanced toggle and the modal result buttons.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "base/scripted_ui_services.h"
#include "port/port_settings_dialog.h"

namespace voz {
namespace {

// Compares the name and the raw bytes of the device control block, so any changed field, flag or
// mode shows up.
bool sameSettings(const TPortSettings& a, const TPortSettings& b) {
    return a.PortName() == b.PortName() && std::memcmp(&a.DCB(), &b.DCB(), sizeof(TDCB)) == 0;
}

// Runs the dialog with a scripted user: `user` plays with the form, then the dialog closes.
struct PortDialogTest : ::testing::Test {
    ScriptedUiServices ui;
    TPortSettings settings;
    // Replaced per test. The default does nothing, so the dialog closes without a button, which
    // counts as cancel.
    std::function<void(TUartSettings_Form&)> user = [](TUartSettings_Form&) {};
    int shown = 0;
    // Form height recorded at each show, used to check that every run starts collapsed.
    std::vector<int> heightsAtShow;
    // The third argument lists the machine's ports, and the dialog merges these names into the
    // port name choices.
    TCOMSettingsForm dialog{ui,
                            [this](TUartSettings_Form& form) {
                                ++shown;
                                heightsAtShow.push_back(form.Height());
                                user(form);
                            },
                            [] {
                                return std::vector<std::string>{"/dev/ttyUSB0", "COM2"};
                            }};

    // The dialog holds a pointer to this fixture's settings and writes into them on OK; without
    // the pointer, Execute shows nothing.
    PortDialogTest() {
        settings.setPortName("COM3");
        settings.setBaudRate(19200);
        settings.setDataBits(8);
        dialog.Settings = &settings;
    }
};

TEST_F(PortDialogTest, ShowsTheSettingsAndOffersTheMachinesPorts) {
    user = [](TUartSettings_Form& form) {
        EXPECT_EQ(form.PortName.Text(), "COM3");
        EXPECT_EQ(form.BaudRate.Text(), "19200");
        // The rate shown is also selected in the rate list, at index 12.
        EXPECT_EQ(form.BaudRate.ItemIndex(), 12);
        EXPECT_EQ(form.DataBits.Text(), "8");
        EXPECT_EQ(form.StopBits.ItemIndex(), 0);
        EXPECT_EQ(form.Parity.ItemIndex(), 0);
        // The enumerated names come first, then COM1, COM3 and COM4. COM2 appears only once, so a
        // name already listed is not added again.
        EXPECT_EQ(form.PortName.Items(),
                  (std::vector<std::string>{"/dev/ttyUSB0", "COM2", "COM1", "COM3", "COM4"}));
        EXPECT_FALSE(form.Advanced.Visible());
        form.Ok_Bt.click();
    };
    EXPECT_TRUE(dialog.Execute());
}

TEST_F(PortDialogTest, CancelLeavesEverySettingAsItWas) {
    const TPortSettings before = settings;
    // Every kind of field is edited before Cancel, so writing back any one of them would change
    // the settings.
    user = [](TUartSettings_Form& form) {
        form.PortName.setText("COM9");
        form.BaudRate.setItemIndex(0);
        form.Parity.setItemIndex(2);
        form.DataBits.setValue(7);
        form.Cancel_Bt.click();
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(sameSettings(settings, before));
}

TEST_F(PortDialogTest, ClosingWithoutAButtonCancels) {
    const TPortSettings before = settings;
    // The script ends without clicking a button; Execute must treat that as cancel even though a
    // field was edited.
    user = [](TUartSettings_Form& form) { form.BaudRate.setText("300"); };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(sameSettings(settings, before));
}

TEST_F(PortDialogTest, OkWithNothingChangedWritesTheSameValuesBack) {
    // Non-default values in every enumerated field, so the round trip through the form checks each
    // mapping in both directions.
    settings.setParity(TParitys::Mark);
    settings.setStopBits(TStopBits::Two);
    settings.setDTRControl(TDTRControl::DTR_ENABLE);
    settings.setRTSControl(TRTSControl::RTS_TOGGLE);
    const TPortSettings before = settings;
    user = [](TUartSettings_Form& form) {
        // These three have no action.
        form.SaveDefaults.click();
        form.LoadDefaults.click();
        form.SaveOnExit_Bt.setChecked(true);
        form.Ok_Bt.click();
    };
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(sameSettings(settings, before));
}

TEST_F(PortDialogTest, OkWritesEveryChoice) {
    user = [](TUartSettings_Form& form) {
        form.PortName.setText("COM12");
        form.BaudRate.setText("250000");  // no range check
        form.DataBits.setValue(7);
        // As checked below, StopBits index 1 maps to OneAndHalf, Parity index 2 to Even,
        // DTRControl index 2 to DTR_HANDHSAKE and RTSControl index 1 to RTS_ENABLE.
        form.StopBits.setItemIndex(1);
        form.Parity.setItemIndex(2);
        form.DTRControl.setItemIndex(2);
        form.RTSControl.setItemIndex(1);
        form.Ok_Bt.click();
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(settings.PortName(), "COM12");
    EXPECT_EQ(settings.BaudRate(), 250000);
    EXPECT_EQ(settings.DataBits(), 7);
    EXPECT_EQ(settings.StopBits(), TStopBits::OneAndHalf);
    EXPECT_EQ(settings.Parity(), TParitys::Even);
    EXPECT_EQ(settings.DTRControl(), TDTRControl::DTR_HANDHSAKE);
    EXPECT_EQ(settings.RTSControl(), TRTSControl::RTS_ENABLE);
    // A valid OK shows no message.
    EXPECT_TRUE(ui.messages().empty());
}

// Each case changes the port name to COM7 along with the bad number, so a dialog that wrote fields
// one by one before validating would leave the new name behind.
TEST_F(PortDialogTest, RefusedNumbersShowWhyAndWriteNothing) {
    const struct {
        const char* name;
        std::function<void(TUartSettings_Form&)> edit;
        const char* message;
    } cases[] = {
        {"speed that is no integer",
         [](TUartSettings_Form& form) {
             // The letters O in place of zeros make this fail integer parsing, and the parity
             // change beside it must be dropped too.
             form.BaudRate.setText("96OO");
             form.Parity.setItemIndex(1);
         },
         "'96OO' is not a valid integer value"},
        {"nine data bits",
         [](TUartSettings_Form& form) {
             form.BaudRate.setText("9600");
             // 9 is outside the 5 to 8 data bits the message names.
             form.DataBits.setValue(9);
         },
         "Data bits 9 are not supported: the serial port sends 5 to 8 data bits."},
    };
    const TPortSettings before = settings;
    // ui keeps all messages across cases, so the expected count grows by one each round.
    std::size_t shownMessages = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user = [&](TUartSettings_Form& form) {
            form.PortName.setText("COM7");
            c.edit(form);
            form.Ok_Bt.click();
        };
        EXPECT_FALSE(dialog.Execute());
        EXPECT_TRUE(sameSettings(settings, before)) << "the port name must not be half-written";
        ASSERT_EQ(ui.messages().size(), ++shownMessages);
        EXPECT_EQ(ui.messages().back().caption, "Port Settings");
        EXPECT_EQ(ui.messages().back().text, c.message);
        EXPECT_EQ(ui.messages().back().kind, UiServices::MessageKind::Error);
    }
}

// The first run expands the form, yet the height seen at the second show is again the collapsed
// 123.
TEST_F(PortDialogTest, EveryRunStartsCollapsed) {
    user = [](TUartSettings_Form& form) {
        form.Advanced_Bt.click();
        form.Ok_Bt.click();
    };
    dialog.Execute();
    dialog.Execute();
    EXPECT_EQ(heightsAtShow, (std::vector<int>{123, 123}));
}

// With no settings, Execute fails before calling the show callback.
TEST_F(PortDialogTest, WithoutSettingsNothingIsShown) {
    dialog.Settings = nullptr;
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(shown, 0);
}

// At the collapsed height 123 the advanced fields are hidden and out of the tab order. At the
// expanded height 266 they are shown and get their tab stops back, except RTSControl, which has
// none in either state.
TEST(UartSettingsForm, AdvancedExpandsAndCollapsesWithTabStops) {
    TUartSettings_Form form;
    EXPECT_EQ(form.Height(), 123);
    EXPECT_FALSE(form.TabStop(form.Parity));
    EXPECT_TRUE(form.TabStop(form.BaudRate));

    form.Advanced_Bt.click();
    EXPECT_EQ(form.Height(), 266);
    EXPECT_EQ(form.Advanced_Bt.Caption(), "Advanced <<");
    EXPECT_TRUE(form.Advanced.Visible());
    EXPECT_TRUE(form.TabStop(form.DataBits));
    EXPECT_TRUE(form.TabStop(form.StopBits));
    EXPECT_TRUE(form.TabStop(form.Parity));
    EXPECT_TRUE(form.TabStop(form.DTRControl));
    EXPECT_FALSE(form.TabStop(form.RTSControl));

    form.Advanced_Bt.click();
    EXPECT_EQ(form.Height(), 123);
    EXPECT_EQ(form.Advanced_Bt.Caption(), "Advanced >>");
    EXPECT_FALSE(form.Advanced.Visible());
    EXPECT_FALSE(form.TabStop(form.DataBits));
}

// Each button sets its modal result and calls OnModalResult once, which is how the view is told to
// close; a later click overwrites the earlier result.
TEST(UartSettingsForm, OkAndCancelSetTheModalResultAndCloseTheView) {
    TUartSettings_Form form;
    int closed = 0;
    form.OnModalResult = [&] { ++closed; };
    form.Cancel_Bt.click();
    EXPECT_EQ(form.ModalResult(), TModalResult::mrCancel);
    form.Ok_Bt.click();
    EXPECT_EQ(form.ModalResult(), TModalResult::mrOk);
    EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace voz
