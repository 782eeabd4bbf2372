/*
 * Drives TTermForm, the terminal window, through its controls against a LinePort that records
 * every write and injects received bytes. Received bytes wait in the reader's buffer and reach
 * View only when the flush timer runs on the VirtualEventLoop, or when a send flushes them first.
 * Tests therefore advance the loop by FlushIntervalMs before checking. Each form is created,
 * loaded from an in-memory store and attached to the port; reopen saves, destroys and recreates it
 * to check what survives. Dialog answers and shown messages go through ScriptedUiServices.
 */
#include "terminal/term_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "port/custom_port.h"
#include "terminal/term_form_settings.h"

namespace voz {
namespace {

// A port whose line is the test: sends are recorded, receptions injected as the reader would.
class LinePort final : public TCustomPort {
  public:
    bool Active() const override { return true; }
    void setActive(bool) override {}
    void Flush() override {}
    void SendData(const Bytes& data) override {
        written.push_back(data);
        TCustomPort::SendData(data);
    }
    // ReceiveData is the port's own path for incoming bytes, so links attached to the port get
    // them as if read from the line.
    void receive(const Bytes& data) { ReceiveData(data); }

    std::vector<Bytes> written;
};

class TermFormTest : public ::testing::Test {
  protected:
    TermFormTest() { open(); }

    // The store outlives every form, so what reopen saves is exactly what the next form loads.
    void open() {
        form = std::make_unique<TTermForm>(loop, ui, netNum);
        TermFormSettings(store).Load(*form);
        form->PortLink1.setPort(&port);
    }
    void reopen() {
        TermFormSettings(store).Save(*form, FormPlacement{});
        form.reset();
        open();
    }
    void send(const std::string& text, SendFormat format) {
        // SendFormat values are used directly as FormatRadioGroup indices.
        form->FormatRadioGroup.setItemIndex(static_cast<int>(format));
        form->ToSendEdit.setText(text);
        form->SendButton.click();
    }
    // One mark for each byte in View, in order: S for sent, r for received.
    std::string sentMarks() const {
        std::string marks;
        for (std::size_t i = 0; i < form->View.Size(); ++i)
            marks += form->View.IsSent(i) ? 'S' : 'r';
        return marks;
    }

    VirtualEventLoop loop;
    ScriptedUiServices ui;
    TNetNumForm netNum{ui};
    MemorySettingsStore store;
    LinePort port;
    std::unique_ptr<TTermForm> form;
};

TEST_F(TermFormTest, AsciiSendAddsCrLfAndShowsTheBytesAsSent) {
    send("ABC", SendFormat::Ascii);
    ASSERT_EQ(port.written.size(), 1u);
    EXPECT_EQ(port.written[0], "ABC\r\n");
    EXPECT_EQ(form->View.Data(), "ABC\r\n");
    // All five bytes, CR LF included, carry the sent mark.
    EXPECT_EQ(sentMarks(), "SSSSS");
}

TEST_F(TermFormTest, BinSendIgnoresTheOddDigitAndEmptySendsNothing) {
    send("01a", SendFormat::Bin);
    send("", SendFormat::Bin);
    send("", SendFormat::Ascii);
    // Only the first send writes: "01a" drops its odd digit, and empty text in either format
    // writes nothing.
    ASSERT_EQ(port.written.size(), 1u);
    EXPECT_EQ(port.written[0], "\x01");
    EXPECT_EQ(form->View.Data(), "\x01");
}

TEST_F(TermFormTest, BinSendWithANonHexCharacterIsRefusedWithItsPosition) {
    send("01 02", SendFormat::Bin);
    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(form->View.Size(), 0u);
    ASSERT_EQ(ui.messages().size(), 1u);
    // The message counts from one, so the blank at index 2 of "01 02" is reported as character 3.
    EXPECT_NE(ui.messages()[0].text.find("Символ 3 "), std::string::npos);
}

TEST_F(TermFormTest, ReceivedBytesWaitForTheTimerButComeBeforeASend) {
    port.receive("rx1");
    EXPECT_EQ(form->View.Size(), 0u);  // only the reader's buffer has them
    loop.advance(TTermForm::FlushIntervalMs);
    EXPECT_EQ(form->View.Data(), "rx1");
    port.receive("rx2");
    // The send flushes the waiting received bytes into View first, so rx2 comes before the sent
    // byte without advancing the loop.
    send("01", SendFormat::Bin);  // before the timer runs again
    EXPECT_EQ(form->View.Data(), "rx1rx2\x01");
    EXPECT_EQ(sentMarks(), "rrrrrrS");
}

TEST_F(TermFormTest, AFullViewStartsAfreshAndKeepsTheSentColours) {
    // More than Cap received bytes reach View on the timer. The next send finds the view over its
    // cap, clears it and shows only its own byte and mark.
    port.receive(std::string(TrafficView::Cap + 1, 'r'));
    loop.advance(TTermForm::FlushIntervalMs);
    send("AB", SendFormat::Bin);
    EXPECT_EQ(form->View.Data(), "\xAB");
    EXPECT_EQ(sentMarks(), "S");
}

TEST_F(TermFormTest, CopyForSending) {
    form->FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Bin));
    form->ToSendEdit.setText("old");
    // With nothing selected, copying replaces the edit text with an empty string.
    form->CopyForSending();  // nothing selected
    EXPECT_EQ(form->ToSendEdit.Text(), "");

    port.receive("first");
    loop.advance(TTermForm::FlushIntervalMs);
    port.receive(std::string("\x01\x1B\xFF", 3));
    loop.advance(TTermForm::FlushIntervalMs);
    // Each flush selects the bytes it appended, so only the second reception is copied, as hex
    // because the format is Bin, and the format stays Bin.
    form->CopyForSending();
    EXPECT_EQ(form->ToSendEdit.Text(), "011BFF");
    EXPECT_EQ(form->Format(), SendFormat::Bin);

    form->FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Ascii));
    form->View.setSelection(0, 5);
    // In Ascii the selected bytes are copied as text.
    form->CopyForSending();
    EXPECT_EQ(form->ToSendEdit.Text(), "first");
}

TEST_F(TermFormTest, ClearTakesTheBytesAndTheirMarks) {
    send("AA", SendFormat::Bin);
    form->Clear();
    EXPECT_EQ(form->View.Size(), 0u);
    port.receive("x");
    loop.advance(TTermForm::FlushIntervalMs);
    // Clear takes the marks as well: the byte received afterwards sits at index 0 and is marked r,
    // not sent.
    EXPECT_EQ(sentMarks(), "r");
}

TEST_F(TermFormTest, MacrosRenameBothSubmenusAndSurviveReopening) {
    // Macro slots are numbered from one, and both submenus show slot n at index n-1 as the number,
    // a blank and the text. A saved macro survives reopening, and a slot never saved loads empty
    // text.
    EXPECT_EQ(form->SelectMacroItems()[2], "3 ");
    form->ToSendEdit.setText("/?12! со словами");
    form->SaveMacro(3);
    EXPECT_EQ(form->SelectMacroItems()[2], "3 /?12! со словами");
    EXPECT_EQ(form->SaveMacroItems()[2], "3 /?12! со словами");
    reopen();
    form->ToSendEdit.setText("");
    form->SelectMacro(3);
    EXPECT_EQ(form->ToSendEdit.Text(), "/?12! со словами");
    form->SelectMacro(4);  // never saved
    EXPECT_EQ(form->ToSendEdit.Text(), "");
    EXPECT_EQ(form->SelectMacroItems()[3], "4 ");
}

TEST_F(TermFormTest, SettingsUseTheIniSpellings) {
    form->TransitCheckBox.setChecked(true);
    form->MarkerRxSpinEdit.setValue(0x7E);
    form->ChannelComboBox.setItemIndex(4);
    form->ToSendEdit.setText("0102");
    form->FormatRadioGroup.setItemIndex(1);
    // Keys use the control-name_property spelling, with booleans as True/False. Untouched defaults
    // are saved too (timeout 300, interface index 2), placement goes into NormPos and MinMaxPos,
    // and key 10 exists with an empty value.
    TermFormSettings(store).Save(*form, FormPlacement{});
    const std::string s(TermFormSettings::Section);
    EXPECT_EQ(store.readString(s, "TransitCheckBox_Checked", ""), "True");
    EXPECT_EQ(store.readString(s, "MarkerRxSpinEdit_Value", ""), "126");
    EXPECT_EQ(store.readString(s, "TimeOutSpinEdit_Value", ""), "300");
    EXPECT_EQ(store.readString(s, "ChannelComboBox_ItemIndex", ""), "4");
    EXPECT_EQ(store.readString(s, "InterfaceComboBox_ItemIndex", ""), "2");
    EXPECT_EQ(store.readString(s, "FormatRadioGroup_ItemIndex", ""), "1");
    EXPECT_EQ(store.readString(s, "ToSendEdit_Text", ""), "0102");
    EXPECT_EQ(store.readString(s, "NormPos", ""), "0,0,0,0");
    EXPECT_EQ(store.readString(s, "MinMaxPos", ""), "-1,-1,-1,-1");
    EXPECT_EQ(store.readString(s, "10", "x"), "");
    // Loading the ticked transit box after reopening also enables TransitPanel.
    reopen();
    EXPECT_TRUE(form->TransitCheckBox.Checked());
    EXPECT_TRUE(form->TransitPanel.Enabled());
    EXPECT_EQ(form->MarkerRxSpinEdit.Value(), 0x7E);
    EXPECT_EQ(form->Format(), SendFormat::Bin);
}

TEST_F(TermFormTest, DefaultsAndTheTransitPanelRule) {
    EXPECT_EQ(form->Format(), SendFormat::Ascii);
    EXPECT_EQ(form->ChannelComboBox.Text(), "1");
    EXPECT_EQ(form->OutSpeedComboBox.Text(), "9600");
    EXPECT_EQ(form->InSpeedComboBox.Text(), "9600");
    EXPECT_EQ(form->FormatComboBox.Text(), "8N1");
    EXPECT_EQ(form->InterfaceComboBox.Text(), "RS485");
    EXPECT_EQ(form->TimeOutSpinEdit.Value(), 300);
    EXPECT_EQ(form->MarkerRxSpinEdit.Value(), 0xFF);
    EXPECT_EQ(form->LenSpinEdit.Value(), 255);
    EXPECT_FALSE(form->TransitPanel.Enabled());  // right after opening
    form->TransitCheckBox.setChecked(true);
    EXPECT_TRUE(form->TransitPanel.Enabled());
    form->TransitCheckBox.setChecked(false);
    EXPECT_FALSE(form->TransitPanel.Enabled());
}

TEST_F(TermFormTest, TransitSendGoesThroughTheTransitPathOnly) {
    Bytes transit;
    // With transit ticked, the decoded payload goes to OnTransitSend only and the port receives
    // nothing.
    form->OnTransitSend = [&](const Bytes& payload) { transit = payload; };
    form->TransitCheckBox.setChecked(true);
    send("0102", SendFormat::Bin);
    EXPECT_EQ(transit, "\x01\x02");
    EXPECT_TRUE(port.written.empty());
}

TEST_F(TermFormTest, TestFramesAskTheNumberAndKeepTheLastOne) {
    // Each test frame asks for a network number, capped by its kind's limit and prefilled with the
    // last number entered. A cancelled prompt changes neither the edit nor the format, and 5000
    // for the PSC frame, whose cap is 999, is kept as 999.
    ui.answerNumber(27);
    form->FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Bin));
    form->SendTestFrame(TestFrame::Zereda);
    // In Bin, the Zereda frame for 27 comes out with the doubled 0x1B, as in the frame table. The
    // CE68 frame that follows switches the format to Ascii.
    EXPECT_EQ(form->ToSendEdit.Text(), "1B011B1B000AEE");
    ui.answerNumber(1);
    form->SendTestFrame(TestFrame::Ce68);
    EXPECT_EQ(form->ToSendEdit.Text(), "/?1!");
    EXPECT_EQ(form->Format(), SendFormat::Ascii);
    ui.answerNumber(std::nullopt);  // cancelled: nothing changes
    form->SendTestFrame(TestFrame::Mercury230);
    EXPECT_EQ(form->ToSendEdit.Text(), "/?1!");
    EXPECT_EQ(form->Format(), SendFormat::Ascii);
    ui.answerNumber(5000);  // beyond the kind's limit
    form->SendTestFrame(TestFrame::Psc);

    const auto& prompts = ui.numberDialogs();
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_EQ(prompts[0].caption, "Сетевой номер");
    EXPECT_EQ(prompts[0].initial, 0);
    EXPECT_EQ(prompts[0].max, 255);
    EXPECT_EQ(prompts[1].initial, 27);  // the number entered the first time
    EXPECT_EQ(prompts[3].max, 999);
    EXPECT_EQ(netNum.LastValue(), 999);
}

TEST_F(TermFormTest, ChecksumReportFromTheEditOrTheView) {
    form->FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Bin));
    // With no argument, the report is built from View's bytes and shown only when there is
    // something to sum. Given text, it sums that text in the current format.
    form->ShowChecksum();  // empty view: nothing
    EXPECT_TRUE(ui.messages().empty());
    port.receive(std::string(1, '\0'));
    loop.advance(TTermForm::FlushIntervalMs);
    form->ShowChecksum();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.starts_with("CS СЭТ-4ТМ/Zereda BIN\t: ff\r\n"));
    form->FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Ascii));
    form->ShowChecksum(std::string("01000A"));
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].text, "CS Zereda ASCII 0b");
}

TEST_F(TermFormTest, CalculatorTriesTheProgramsAndSaysWhenNoneIs) {
    std::vector<std::string> tried;
    // StartProgram is called with one or more program names. When every call returns false the
    // status shows NoCalculator, and a successful start leaves the status empty.
    form->StartProgram = [&](const std::string& p) {
        tried.push_back(p);
        return false;
    };
    form->CalcButton.click();
    EXPECT_EQ(form->StatusLine.SimpleText(), TTermForm::NoCalculator);
    EXPECT_FALSE(tried.empty());
    form->StartProgram = [](const std::string&) { return true; };
    form->CalcButton.click();
    EXPECT_EQ(form->StatusLine.SimpleText(), "");
}

TEST_F(TermFormTest, ClosingDetachesFromThePort) {
    // Destroying the form must remove its link from the port, so the later reception reaches no
    // destroyed form.
    form.reset();
    EXPECT_TRUE(port.Links().empty());
    port.receive("late");  // nobody left to hear it
}

}  // namespace
}  // namespace voz
