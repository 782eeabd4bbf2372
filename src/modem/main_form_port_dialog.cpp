/*
 * Opens Port1's settings dialog from ToolButton3; the dialog edits the port's live settings, and a
 * confirmed dialog activates the port. click_ keeps the handler subscribed to ToolButton3 for the
 * object's lifetime.
 */
#include "modem/main_form_port_dialog.h"

#include "modem/main_form.h"
#include "port/serial_port_list.h"

namespace voz {

MainFormPortDialog::MainFormPortDialog(TForm1& form, TCOMSettingsForm::ShowModal showModal,
                                       TCOMSettingsForm::ListPorts listPorts)
    : COMSettingsForm1(form.ui(), std::move(showModal), std::move(listPorts)),
      form_(form),
      click_(form.ToolButton3.OnClick, [this] { ToolButton3Click(); }) {}

MainFormPortDialog::~MainFormPortDialog() = default;

void MainFormPortDialog::ToolButton3Click() {
    // Pointed at the settings on every click, so the dialog always shows the port's current
    // values.
    COMSettingsForm1.Settings = &form_.Port1.Settings();
    if (COMSettingsForm1.Execute()) form_.Port1.setActive(true);
}

std::vector<std::string> MainFormPortDialog::machinePortNames() {
    std::vector<std::string> names;
    for (const SerialPortInfo& port : listSerialPorts()) names.push_back(port.name);
    return names;
}

}  // namespace voz
