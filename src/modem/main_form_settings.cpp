/*
 * Keeps the main window's state across restarts in one group of a settings store. Load reads each
 * value with the form's or port's current value as its default, so anything never stored stays as
 * it is. Save writes back under the same keys. Stop bits and parity are range-checked before they
 * are cast to their enums. The placement comes back only when its stored rectangle is complete and
 * has an area.
 */
#include "modem/main_form_settings.h"

#include <climits>
#include <string>

#include "modem/main_form.h"

namespace voz {

namespace {

// Built once so that every read and write below passes the same group name to the store.
const std::string group(MainFormSettings::Group);

// Value names of the placement: the window's name and a suffix.
const std::string Left = "Form1.Left";
const std::string Top = "Form1.Top";
const std::string Right = "Form1.Right";
const std::string Bottom = "Form1.Bottom";
const std::string WindowState = "Form1.WindowState";

// Windows left of or above the main screen have negative coordinates.
constexpr int Missing = INT_MIN;

}  // namespace

std::optional<WindowPlacement> MainFormSettings::Load(TForm1& form, TPortSettings& port) const {
    form.E_CustomPath.setText(store_.readString(group, "E_CustomPath", form.E_CustomPath.Text()));
    port.setPortName(store_.readString(group, "PortName", port.PortName()));
    port.setBaudRate(store_.readInteger(group, "BaudRate", port.BaudRate()));
    port.setDataBits(
        static_cast<std::uint8_t>(store_.readInteger(group, "DataBits", port.DataBits())));
    const int stopBits = store_.readInteger(group, "StopBits", static_cast<int>(port.StopBits()));
    // A stored value outside the enum's range is ignored rather than cast, so the port keeps its
    // current stop bits; parity is handled the same way below.
    if (stopBits >= 0 && stopBits <= static_cast<int>(TStopBits::Two))
        port.setStopBits(static_cast<TStopBits>(stopBits));
    const int parity = store_.readInteger(group, "Parity", static_cast<int>(port.Parity()));
    if (parity >= 0 && parity <= static_cast<int>(TParitys::Space))
        port.setParity(static_cast<TParitys>(parity));

    WindowPlacement placement;
    // Defaulting to Missing rather than 0 lets the check below tell a coordinate that was never
    // stored from a window at the screen's edge.
    placement.Left = store_.readInteger(group, Left, Missing);
    placement.Top = store_.readInteger(group, Top, Missing);
    placement.Right = store_.readInteger(group, Right, Missing);
    placement.Bottom = store_.readInteger(group, Bottom, Missing);
    // The window state is not range-checked here; a value that was never stored reads as wsNormal.
    placement.WindowState = store_.readInteger(group, WindowState, WindowPlacement::wsNormal);
    // A placement is only worth restoring when it is whole and has an area.
    if (placement.Left == Missing || placement.Top == Missing ||
        placement.Right <= placement.Left || placement.Bottom <= placement.Top)
        return std::nullopt;
    return placement;
}

// Writes every key that Load reads, with no checks, so a Save followed by a Load gives back each
// value; an empty placement is stored too, and Load then drops it.
void MainFormSettings::Save(const TForm1& form, const TPortSettings& port,
                            const WindowPlacement& placement) {
    store_.writeString(group, "E_CustomPath", form.E_CustomPath.Text());
    store_.writeString(group, "PortName", port.PortName());
    store_.writeInteger(group, "BaudRate", port.BaudRate());
    store_.writeInteger(group, "DataBits", port.DataBits());
    store_.writeInteger(group, "StopBits", static_cast<int>(port.StopBits()));
    store_.writeInteger(group, "Parity", static_cast<int>(port.Parity()));
    store_.writeInteger(group, Left, placement.Left);
    store_.writeInteger(group, Top, placement.Top);
    store_.writeInteger(group, Right, placement.Right);
    store_.writeInteger(group, Bottom, placement.Bottom);
    store_.writeInteger(group, WindowState, placement.WindowState);
}

}  // namespace voz
