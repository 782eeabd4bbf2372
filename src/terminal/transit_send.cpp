/*
 * Sends a payload through a transit channel using the terminal form's controls. TransitSend clears
 * the answer label, reads the channel, interface and format, builds a local 4410.2RC device on the
 * linked port, runs TransitCmd and shows the answer as hex. ConnectTransitSend stores a handler
 * that captures form and loop by reference, so both must outlive it.
 */
#include "terminal/transit_send.h"

#include <algorithm>

#include "base/number_text.h"
#include "devices/zereda.h"
#include "terminal/term_form.h"

namespace voz {

std::optional<std::uint8_t> TransitChannelCode(std::string_view item) {
    if (item == "0") return 0;
    if (item == "1") return 1;
    if (item == "2") return 2;
    if (item == "Осн.") return 7;
    if (item == "Доп.") return 6;
    return std::nullopt;
}

namespace {

// The item a typed text names, or the selected one.
int chosenIndex(const ComboBox& box) {
    const auto& items = box.Items();
    // Only an exact text match counts; ItemIndex is not read, so text that matches no item gives
    // -1.
    const auto it = std::find(items.begin(), items.end(), box.Text());
    return it != items.end() ? static_cast<int>(it - items.begin()) : -1;
}

}  // namespace

void TransitSend(TTermForm& form, EventLoop& loop, const Bytes& payload) {
    form.TransitAnswerLabel.setCaption("");
    const auto channel = TransitChannelCode(form.ChannelComboBox.Text());
    // A typed interface that is none of the list would send a line setting nobody chose.
    const int iface = chosenIndex(form.InterfaceComboBox);
    // A format box with nothing selected (ItemIndex -1) sends format 0.
    const int format = std::max(form.FormatComboBox.ItemIndex(), 0);
    TCustomPort* port = form.PortLink1.Port();
    // Any of these failures leaves the label empty and builds no device.
    if (!channel || iface < 0 || port == nullptr) return;

    TZereda44102RC device(loop);
    device.ByteFraming = false;
    device.DeviceId = 255;
    device.setPort(port);
    // Speed text that is not a number becomes 0, and the uint8_t casts keep only the low byte of
    // marker and length values above 255.
    const TTransitCmdResult r = device.TransitCmd(
        *channel, static_cast<std::uint32_t>(StrToIntDef(form.OutSpeedComboBox.Text(), 0)),
        static_cast<std::uint32_t>(StrToIntDef(form.InSpeedComboBox.Text(), 0)),
        static_cast<std::uint8_t>(iface), static_cast<std::uint8_t>(format),
        static_cast<std::uint32_t>(form.TimeOutSpinEdit.Value()),
        static_cast<std::uint8_t>(form.MarkerRxSpinEdit.Value()),
        static_cast<std::uint8_t>(form.LenSpinEdit.Value()), payload);
    // The port is detached before the local device goes out of scope.
    device.setPort(nullptr);
    form.TransitAnswerLabel.setCaption(toHex(r.Answer));
}

void ConnectTransitSend(TTermForm& form, EventLoop& loop) {
    form.OnTransitSend = [&form, &loop](const Bytes& payload) { TransitSend(form, loop, payload); };
}

}  // namespace voz
