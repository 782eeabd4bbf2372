/*
 * Runs the terminal window's logic: default control values, the send button, the view and send
 * menus, the macros and the link to a port. Bytes from the port's reader are added to pending_
 * under pendingMutex_. Flush, which FlushTimer calls on the event loop, moves them into the view.
 * Outgoing bytes flush first and are then added marked as sent. Sending goes through
 * BuildSendPayload and then to either OnTransitSend or the linked port.
 */
#include "terminal/term_form.h"

#include "port/custom_port.h"
#include "terminal/calculator.h"
#include "terminal/checksum_report.h"

namespace voz {

namespace {

const std::vector<std::string> Speeds = {"57600", "28800", "19200", "9600", "4800", "2400", "1200",
                                         "600",   "300",   "150",   "110",  "100",  "75"};
// Index of "9600" in Speeds.
constexpr int Speed9600 = 3;

std::string macroItem(int n, const std::string& text) {
    return std::to_string(n) + " " + text;
}

}  // namespace

TTermForm::TTermForm(EventLoop& loop, UiServices& ui, TNetNumForm& netNum)
    : View("HexView"),
      FormatRadioGroup("FormatRadioGroup", "Формат", {"ASCII", "BIN"}),
      ToSendEdit("ToSendEdit"),
      SendButton("SendButton", "Отправить"),
      TransitCheckBox("TransitCheckBox", ""),
      TransitPanel("TransitPanel"),
      ChannelComboBox("ChannelComboBox", ComboBox::Style::DropDownList,
                      {"0", "1", "2", "Осн.", "Доп."}),
      OutSpeedComboBox("OutSpeedComboBox", ComboBox::Style::DropDownList, Speeds),
      InSpeedComboBox("InSpeedComboBox", ComboBox::Style::DropDownList, Speeds),
      FormatComboBox("FormatComboBox", ComboBox::Style::DropDownList, {"8N1", "8O1", "8E1"}),
      TimeOutSpinEdit("TimeOutSpinEdit", {0, 12750, 50, 500, 0}, 300),
      MarkerRxSpinEdit("MarkerRxSpinEdit", {0, 0xFF, 1, 16, 0}, 0xFF),
      LenSpinEdit("LenSpinEdit", {0, 255, 1, 10, 0}, 255),
      InterfaceComboBox("InterfaceComboBox", ComboBox::Style::DropDown,
                        {"RS232TTL", "RS232", "RS485", "RS232TTL-Multical"}),
      TransitAnswerLabel("TransitAnswerLabel", ""),
      PortButton("PortButton", "Порт"),
      CalcButton("CalcButton", "Калькулятор"),
      Button1("Button1", "Макро"),
      StatusLine("StatusLine"),
      ui_(ui),
      netNum_(netNum),
      FlushTimer(loop, FlushIntervalMs, false) {
    FormatRadioGroup.setItemIndex(static_cast<int>(SendFormat::Ascii));
    ChannelComboBox.setItemIndex(1);
    OutSpeedComboBox.setItemIndex(Speed9600);
    InSpeedComboBox.setItemIndex(Speed9600);
    FormatComboBox.setItemIndex(0);
    InterfaceComboBox.setItemIndex(2);

    // Macros start empty, so every caption starts as "n " with nothing after the blank.
    for (int n = 1; n <= MacroCount; ++n) {
        selectMacroItems_.push_back(macroItem(n, Macro(n)));
        saveMacroItems_.push_back(macroItem(n, Macro(n)));
    }

    SendButton.OnClick = [this] { sendButtonClick(); };
    CalcButton.OnClick = [this] { calcButtonClick(); };
    TransitCheckBox.OnClick = [this] { updateTransitPanel(); };
    // Sets the panel's enabled state from the box once here; after that, only the box's OnClick
    // updates it.
    updateTransitPanel();

    PortLink1.OnReceiveData = [this](const Bytes& data) { receiveData(data); };
    PortLink1.OnSendData = [this](const Bytes& data) { sendData(data); };

    FlushTimer.OnTimer = [this] { Flush(); };
    FlushTimer.setEnabled(true);
}

TTermForm::~TTermForm() {
    PortLink1.setPort(nullptr);
}

SendFormat TTermForm::Format() const {
    // Any index other than BIN's, including no selection, reads as ASCII.
    return FormatRadioGroup.ItemIndex() == static_cast<int>(SendFormat::Bin) ? SendFormat::Bin
                                                                             : SendFormat::Ascii;
}

void TTermForm::updateTransitPanel() {
    TransitPanel.setEnabled(TransitCheckBox.Checked());
}

// The reader thread: nothing but the pending buffer.
void TTermForm::receiveData(const Bytes& data) {
    std::lock_guard lock(pendingMutex_);
    pending_ += data;
}

void TTermForm::Flush() {
    Bytes taken;
    {
        std::lock_guard lock(pendingMutex_);
        // Swapping keeps the lock short, and the view is drawn outside it, so drawing does not
        // hold up the reader.
        taken.swap(pending_);
    }
    if (!taken.empty()) View.Append(taken, false);
}

void TTermForm::sendData(const Bytes& data) {
    // Received bytes that are still pending are flushed first, so the view keeps the order of the
    // traffic.
    Flush();
    View.Append(data, true);
}

void TTermForm::sendButtonClick() {
    const SendPayload payload = BuildSendPayload(ToSendEdit.Text(), Format());
    if (payload.badPosition) {
        ui_.messageBox(std::string(Caption),
                       "Символ " + std::to_string(*payload.badPosition + 1) +
                           " буфера отправки - не шестнадцатеричная цифра; ничего не отправлено",
                       UiServices::MessageKind::Warning);
        return;
    }
    if (payload.bytes.empty()) return;
    if (TransitCheckBox.Checked()) {
        // With the box ticked, the port is bypassed; without a handler, the payload goes nowhere.
        if (OnTransitSend) OnTransitSend(payload.bytes);
        return;
    }
    if (TCustomPort* port = PortLink1.Port()) port->SendData(payload.bytes);
}

void TTermForm::Clear() {
    View.Clear();
}

void TTermForm::CopyForSending() {
    ToSendEdit.setText(SendBufferText(View.Selection(), Format()));
}

void TTermForm::ShowChecksum(const std::optional<std::string>& editSource) {
    const std::string source =
        editSource ? *editSource : SendBufferText(View.Selection(), Format());
    if (const auto report = ChecksumReport(source, Format()))
        ui_.messageBox(std::string(ChecksumCaption), *report);
}

void TTermForm::SendTestFrame(TestFrame frame) {
    const int n = netNum_.AskNetNumber(InfoOf(frame).netNumberKind);
    // When cancelled, the send buffer and format stay as they were.
    if (n < 0) return;
    const TestFrameText text = BuildTestFrame(frame, static_cast<std::uint32_t>(n), Format());
    ToSendEdit.setText(text.text);
    // The frame chooses the format it is written in; for example, the Mercury frames switch the
    // buffer to BIN.
    FormatRadioGroup.setItemIndex(static_cast<int>(text.format));
}

void TTermForm::setMacro(int n, std::string text) {
    // at throws std::out_of_range for n outside 1 to 10 before the captions are touched, and both
    // caption lists are then rebuilt from the stored text.
    macros_.at(n - 1) = std::move(text);
    selectMacroItems_[n - 1] = macroItem(n, Macro(n));
    saveMacroItems_[n - 1] = macroItem(n, Macro(n));
}

void TTermForm::SelectMacro(int n) {
    const std::string& caption = selectMacroItems_.at(n - 1);
    // Only the first blank separates number and text, so "3 AT Z" gives "AT Z", and an empty macro
    // gives an empty buffer.
    ToSendEdit.setText(caption.substr(caption.find(' ') + 1));
}

void TTermForm::SaveMacro(int n) {
    setMacro(n, ToSendEdit.Text());
}

void TTermForm::calcButtonClick() {
    // Without StartProgram nothing is tried and the status line reports that no calculator was
    // found; a successful start clears the line.
    const bool started = StartProgram && StartCalculator(StartProgram).has_value();
    StatusLine.setSimpleText(started ? std::string() : std::string(NoCalculator));
}

}  // namespace voz
