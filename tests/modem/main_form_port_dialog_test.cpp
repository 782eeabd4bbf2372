/*
 * Drives MainFormPortDialog through ToolButton3 with a scripted user who fills in the settings
 * form. A pseudo-terminal pair gives a real path, so a confirmed dialog can actually open Port1.
 */
#include "modem/main_form_port_dialog.h"

#include "form_fixture.h"
#include "support/pty_pair.h"

namespace voz {
namespace {

struct PortDialogFormTest : FormTest {
    test::PtyPair line;
    std::function<void(TUartSettings_Form&)> user;
    // The second callback stands in for port discovery. The first forwards to `user`, which each
    // test sets before clicking.
    MainFormPortDialog dialog{form, [this](TUartSettings_Form& f) { user(f); },
                              [] { return std::vector<std::string>{"ttyUSB0"}; }};
    // Runs before the members are destroyed, so the port closes while the pty pair still exists.
    ~PortDialogFormTest() override { form.Port1.setActive(false); }
};

TEST_F(PortDialogFormTest, ConfirmedSettingsReopenThePort) {
    ASSERT_TRUE(line.ok());
    user = [this](TUartSettings_Form& f) {
        EXPECT_EQ(f.PortName.Items().front(), "ttyUSB0");
        f.PortName.setText(line.path());
        f.BaudRate.setText("9600");
        f.Ok_Bt.click();
    };
    form.ToolButton3.click();
    EXPECT_EQ(form.Port1.Settings().PortName(), line.path());
    EXPECT_EQ(form.Port1.Settings().BaudRate(), 9600);
    EXPECT_TRUE(form.Port1.Active());
}

TEST_F(PortDialogFormTest, CancelLeavesThePortAsItWas) {
    user = [this](TUartSettings_Form& f) {
        f.PortName.setText(line.path());
        f.Cancel_Bt.click();
    };
    form.ToolButton3.click();
    // COM1 is the untouched default. The path typed before Cancel is discarded.
    EXPECT_EQ(form.Port1.Settings().PortName(), "COM1");
    EXPECT_FALSE(form.Port1.Active());
}

}  // namespace
}  // namespace voz
