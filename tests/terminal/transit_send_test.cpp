/*
 * Tests the transit send path of the terminal form against a scripted concentrator port that
 * records every request it receives. The fixture links the port, wires the send handler to the
 * event loop, turns transit on and picks the Bin format, and each test then types hex text and
 * clicks Send. The checks cover the exact request bytes, the answer label, and the channel-name
 * mapping.
 */
#include "terminal/transit_send.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "concentrator_port.h"
#include "terminal/term_form.h"

namespace voz {
namespace {

struct TransitSendTest : ::testing::Test {
    TransitSendTest() {
        form.PortLink1.setPort(&port);
        ConnectTransitSend(form, loop);
        form.TransitCheckBox.setChecked(true);
        form.FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Bin));
    }
    // Members are destroyed in reverse order, so the port goes before the form; unlinking it first
    // keeps the form from holding a dangling pointer.
    ~TransitSendTest() override { form.PortLink1.setPort(nullptr); }
    void send(const std::string& hex) {
        form.ToSendEdit.setText(hex);
        form.SendButton.click();
    }

    VirtualEventLoop loop;
    ScriptedUiServices ui;
    TNetNumForm netNum{ui};
    TTermForm form{loop, ui, netNum};
    test::ConcentratorPort port;
};

TEST_F(TransitSendTest, SendsTheTransitControlsAndShowsTheMeterAnswer) {
    form.ChannelComboBox.setItemIndex(3);  // "Осн."
    form.InterfaceComboBox.setItemIndex(2);
    form.FormatComboBox.setItemIndex(2);
    send("0102");
    ASSERT_EQ(port.requests.size(), 1u);
    // Whole request compared as hex, so any change to the framing of the channel, interface or
    // format selections shows up here.
    EXPECT_EQ(toHex(port.requests[0]), "FF00190705058206FFFF020102");
    EXPECT_EQ(form.TransitAnswerLabel.Caption(), "0102");
}

TEST_F(TransitSendTest, FailuresClearTheAnswer) {
    form.TransitAnswerLabel.setCaption("AA");
    port.answering = false;
    send("01");
    EXPECT_EQ(form.TransitAnswerLabel.Caption(), "");
    // A port that never answers still receives twenty requests for one click, and the stale
    // caption is cleared.
    EXPECT_EQ(port.requests.size(), 20u);

    // A typed interface that names none of the list sends nothing.
    form.TransitAnswerLabel.setCaption("AA");
    form.InterfaceComboBox.setText("RS999");
    send("01");
    // The count is still twenty, so the unknown interface stopped the send before any request
    // reached the port.
    EXPECT_EQ(port.requests.size(), 20u);
    EXPECT_EQ(form.TransitAnswerLabel.Caption(), "");
}

// Unlisted names such as "3" give a false result instead of a code.
TEST(TransitChannelCode, TerminalItems) {
    EXPECT_EQ(TransitChannelCode("Осн."), 7);
    EXPECT_EQ(TransitChannelCode("Доп."), 6);
    EXPECT_EQ(TransitChannelCode("2"), 2);
    EXPECT_FALSE(TransitChannelCode("3"));
}

}  // namespace
}  // namespace voz
