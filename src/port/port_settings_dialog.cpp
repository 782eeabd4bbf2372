/*
 * Builds the port settings dialog's controls and runs the dialog for one settings object. The form
 * fills its lists and starts with the Advanced group hidden. It turns the Ok and Cancel clicks
 * into a modal result. TCOMSettingsForm loads the current settings into the form and shows it
 * through the injected ShowModal. On Ok it checks the typed numbers before writing any field back,
 * so a refused value changes nothing.
 */
#include "port/port_settings_dialog.h"

#include <algorithm>

#include "base/number_text.h"

namespace voz {

namespace {

// The range of data bits a serial port can send; Execute refuses any value outside it.
constexpr std::int32_t MinDataBits = 5;
constexpr std::int32_t MaxDataBits = 8;

// Keeps the found names in their order and appends each of COM1 to COM4 not already listed. For
// example, found {"ttyUSB0", "COM2"} gives ttyUSB0, COM2, COM1, COM3, COM4.
std::vector<std::string> portNameItems(const std::vector<std::string>& found) {
    std::vector<std::string> items = found;
    for (const char* name : {"COM1", "COM2", "COM3", "COM4"})
        if (std::find(items.begin(), items.end(), name) == items.end()) items.emplace_back(name);
    return items;
}

}  // namespace

// The speed list only offers suggestions: its drop-down style lets the user type any speed, which
// Execute then parses.
TUartSettings_Form::TUartSettings_Form(const std::vector<std::string>& portNames)
    : PortName("PortName", ComboBox::Style::DropDown, portNameItems(portNames)),
      BaudRate("BaudRate", ComboBox::Style::DropDown,
               {"50", "75", "100", "110", "150", "300", "600", "1200", "2400", "4800", "9600",
                "14400", "19200", "28800", "33600", "57600", "115200"}),
      Ok_Bt("Ok_Bt", "Ok"),
      Cancel_Bt("Cancel_Bt", "Cancel"),
      SaveDefaults("SaveDefaults", "Save Defaults"),
      LoadDefaults("LoadDefaults", "Load Defaults"),
      SaveOnExit_Bt("SaveOnExit_Bt", "Save On Exit"),
      Advanced_Bt("Advanced_Bt", "Advanced >>"),
      Advanced("Advanced"),
      DataBits("DataBits", {7, 9, 1, 1, 0}, 8),
      StopBits("StopBits", ComboBox::Style::DropDownList, {"1", "1,5", "2"}),
      Parity("Parity", ComboBox::Style::DropDownList, {"None", "Odd", "Even", "Mark", "Space"}),
      DTRControl("DTRControl", ComboBox::Style::DropDownList,
                 {"DTR Disable", "DTR Enable", "DTR Handshake"}),
      RTSControl("RTSControl", ComboBox::Style::DropDownList,
                 {"RTS Disable", "RTS Enable", "RTS Handshake", "RTS Toggle"}) {
    // Matches the starting height_ of CollapsedHeight, at which setHeight would hide the group
    // too.
    Advanced.setVisible(false);
    Ok_Bt.OnClick.subscribe([this] { Ok_BtClick(); });
    Cancel_Bt.OnClick.subscribe([this] { Cancel_BtClick(); });
    Advanced_Bt.OnClick.subscribe([this] { Advanced_BtClick(); });
}

// Visibility follows the height alone: any height from ExpandedHeight (266) up shows the group,
// and anything lower hides it.
void TUartSettings_Form::setHeight(int height) {
    height_ = height;
    Advanced.setVisible(height_ >= ExpandedHeight);
}

// Setting mrNone only records the result. Any other result also calls OnModalResult, when one is
// assigned.
void TUartSettings_Form::setModalResult(TModalResult result) {
    modalResult_ = result;
    if (result != TModalResult::mrNone && OnModalResult) OnModalResult();
}

void TUartSettings_Form::Advanced_BtClick() {
    // The threshold 260 lies between the two heights. From collapsed (123) a click expands to 266,
    // and from expanded a click collapses to 123.
    const bool expand = Height() < 260;
    setHeight(expand ? ExpandedHeight : CollapsedHeight);
    Advanced_Bt.setCaption(expand ? "Advanced <<" : "Advanced >>");
}

bool TUartSettings_Form::TabStop(const Control& control) const {
    if (&control == &RTSControl) return false;
    if (&control == &DataBits || &control == &StopBits || &control == &Parity ||
        &control == &DTRControl)
        return Advanced.Visible();
    return true;
}

TCOMSettingsForm::TCOMSettingsForm(UiServices& ui, ShowModal showModal, ListPorts listPorts)
    : ui_(ui), showModal_(std::move(showModal)), listPorts_(std::move(listPorts)) {}

bool TCOMSettingsForm::Execute() {
    // With no settings object there is nothing to load or write back.
    if (!Settings) return false;
    // Without a ListPorts, the name list offers only COM1 to COM4.
    TUartSettings_Form form(listPorts_ ? listPorts_() : std::vector<std::string>{});
    form.setHeight(TUartSettings_Form::CollapsedHeight);

    TPortSettings& s = *Settings;
    form.PortName.setText(s.PortName());
    form.BaudRate.setText(std::to_string(s.BaudRate()));
    form.DataBits.setValue(s.DataBits());
    // Each enum value is used as the list index, because the list items follow the enumerators'
    // order. For example, DTR_ENABLE (1) selects "DTR Enable".
    form.DTRControl.setItemIndex(static_cast<int>(s.DTRControl()));
    form.RTSControl.setItemIndex(static_cast<int>(s.RTSControl()));
    form.StopBits.setItemIndex(static_cast<int>(s.StopBits()));
    form.Parity.setItemIndex(static_cast<int>(s.Parity()));

    showModal_(form);
    // Cancel, or a closed view that leaves mrNone, returns without writing anything.
    if (form.ModalResult() != TModalResult::mrOk) return false;

    // Both numbers are read before anything is written, so a bad one leaves the settings
    // whole.
    std::int32_t baudRate = 0;
    std::int32_t dataBits = 0;
    try {
        baudRate = StrToInt(form.BaudRate.Text());
        dataBits = StrToInt(form.DataBits.Text());
    } catch (const ConversionError& error) {
        // The error message takes the dialog's caption as its title.
        ui_.messageBox(std::string(TUartSettings_Form::Caption), error.what(),
                       UiServices::MessageKind::Error);
        return false;
    }
    // The spinner offers 9, which no serial driver here can send: refusing it beats a
    // port that silently runs with 8.
    if (dataBits < MinDataBits || dataBits > MaxDataBits) {
        ui_.messageBox(std::string(TUartSettings_Form::Caption),
                       "Data bits " + std::to_string(dataBits) +
                           " are not supported: the serial port sends 5 to 8 data bits.",
                       UiServices::MessageKind::Error);
        return false;
    }
    // Written only after both numbers passed their checks; the port name is taken as typed,
    // unchecked.
    s.setPortName(form.PortName.Text());
    s.setBaudRate(baudRate);
    s.setDataBits(static_cast<std::uint8_t>(dataBits));
    // A list without a selection keeps the setting as it was.
    if (form.DTRControl.ItemIndex() >= 0)
        s.setDTRControl(static_cast<TDTRControl>(form.DTRControl.ItemIndex()));
    if (form.RTSControl.ItemIndex() >= 0)
        s.setRTSControl(static_cast<TRTSControl>(form.RTSControl.ItemIndex()));
    if (form.StopBits.ItemIndex() >= 0)
        s.setStopBits(static_cast<TStopBits>(form.StopBits.ItemIndex()));
    if (form.Parity.ItemIndex() >= 0) s.setParity(static_cast<TParitys>(form.Parity.ItemIndex()));
    return true;
}

}  // namespace voz
