#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/button.h"
#include "base/check_box.h"
#include "base/combo_box.h"
#include "base/control.h"
#include "base/spin_edit.h"
#include "base/ui_services.h"
#include "port/port_settings.h"

namespace voz {

enum class TModalResult { mrNone, mrOk, mrCancel };

// The port settings dialog without its view: the port name and speed, and the "Advanced"
// group with the remaining line settings, which starts collapsed.
class TUartSettings_Form {
  public:
    static constexpr std::string_view Caption = "Port Settings";
    static constexpr int ClientWidth = 268;
    static constexpr int CollapsedHeight = 123;
    static constexpr int ExpandedHeight = 266;

    // The port-name list offers `portNames` (as found on the machine) besides COM1 … COM4.
    explicit TUartSettings_Form(const std::vector<std::string>& portNames = {});
    TUartSettings_Form(const TUartSettings_Form&) = delete;
    TUartSettings_Form& operator=(const TUartSettings_Form&) = delete;

    ComboBox PortName;
    ComboBox BaudRate;
    Button Ok_Bt;
    Button Cancel_Bt;
    Button SaveDefaults;     // shown without an action
    Button LoadDefaults;     // shown without an action
    CheckBox SaveOnExit_Bt;  // shown without an action
    Button Advanced_Bt;
    Control Advanced;  // the group box; Visible while expanded
    SpinEdit DataBits;
    ComboBox StopBits;
    ComboBox Parity;
    ComboBox DTRControl;
    ComboBox RTSControl;

    int Height() const { return height_; }
    void setHeight(int height);

    TModalResult ModalResult() const { return modalResult_; }
    // Setting a result other than mrNone ends the modal run: the view closes then.
    void setModalResult(TModalResult result);
    std::function<void()> OnModalResult;

    void Ok_BtClick() { setModalResult(TModalResult::mrOk); }
    void Cancel_BtClick() { setModalResult(TModalResult::mrCancel); }
    // Expands or collapses the "Advanced" group.
    void Advanced_BtClick();

    // The controls that take the focus with Tab; the "Advanced" ones only while expanded,
    // RTSControl never.
    bool TabStop(const Control& control) const;

  private:
    int height_ = CollapsedHeight;
    TModalResult modalResult_ = TModalResult::mrNone;
};

// Shows the port settings dialog for a settings object and writes the confirmed choices
// back into it.
class TCOMSettingsForm {
  public:
    // Runs the dialog modally: returns when its ModalResult is set (or the view was closed,
    // which leaves mrNone).
    using ShowModal = std::function<void(TUartSettings_Form&)>;
    // The serial ports present on the machine, offered in the port-name list.
    using ListPorts = std::function<std::vector<std::string>()>;

    TCOMSettingsForm(UiServices& ui, ShowModal showModal, ListPorts listPorts);

    // The settings to edit; not owned.
    TPortSettings* Settings = nullptr;

    // True when the user confirmed and the settings were written back. A speed or data-bits
    // text that is no integer, or data bits the port cannot send (only 5 to 8 can be), shows
    // a message, and then nothing is written.
    bool Execute();

  private:
    UiServices& ui_;
    ShowModal showModal_;
    ListPorts listPorts_;
};

}  // namespace voz
