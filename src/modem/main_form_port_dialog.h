#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "port/port_settings_dialog.h"

namespace voz {

class TForm1;

// The main window's port settings dialog (`COMSettingsForm1`) behind the "Порт" tool button
// and the "&Port" menu entry.
class MainFormPortDialog {
  public:
    // Answers ToolButton3's click; `listPorts` names the ports offered besides COM1…COM4.
    MainFormPortDialog(TForm1& form, TCOMSettingsForm::ShowModal showModal,
                       TCOMSettingsForm::ListPorts listPorts = machinePortNames);
    ~MainFormPortDialog();
    MainFormPortDialog(const MainFormPortDialog&) = delete;
    MainFormPortDialog& operator=(const MainFormPortDialog&) = delete;

    // Edits the port's own settings; confirmed, the port is (re)opened with them.
    void ToolButton3Click();

    // The serial ports this machine has, by name.
    static std::vector<std::string> machinePortNames();

    TCOMSettingsForm COMSettingsForm1;

  private:
    TForm1& form_;
    Subscription<> click_;
};

}  // namespace voz
