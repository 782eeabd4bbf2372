#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/button.h"
#include "base/check_box.h"
#include "base/combo_box.h"
#include "base/event_loop.h"
#include "base/progress_bar.h"
#include "base/settings_store.h"
#include "base/spin_edit.h"
#include "base/status_bar.h"
#include "base/ui_services.h"
#include "devices/zereda.h"
#include "port/custom_port.h"
#include "terminal/dump_areas.h"
#include "terminal/form_placement.h"
#include "terminal/traffic_view.h"

namespace voz {

// The memory window without its view: a concentrator memory area, an address and a size,
// and the dump of those bytes, which can be saved to a file. "Read" asks the concentrator on
// the port (any device id, ASCII frames) for the area, block by block, with progress and
// "Стоп"; without a port it only clears the dump.
class TDumpForm {
  public:
    static constexpr std::string_view Caption = "Память";
    static constexpr std::string_view Section = "DumpForm";
    static constexpr std::string_view Extension = ".settings3";
    static constexpr std::string_view SaveFilter = "Map (*.map)|*.map|Все (*.*)|*.*";
    static constexpr std::string_view SaveExtension = "map";

    TDumpForm(EventLoop& loop, UiServices& ui);

    TrafficView DumpView;
    ComboBox CB_MemType;
    SpinEdit AddrRxSpinEdit;   // shown in hexadecimal
    SpinEdit SizeRxSpinEdit;   // shown in hexadecimal
    CheckBox AllCheckBox;      // "полностью"
    Button ReadButton;         // "Read"
    Button SaveButton;         // "Save to file"
    Button EraseButton;        // "Erase"
    Button StopButton;         // "Стоп", open while a read runs
    ProgressBar ReadProgress;  // shown while a read runs
    StatusBar StatusLine;

    // The port "Read" talks on; none (the default) leaves "Read" clearing the dump only.
    void setPort(TCustomPort* port) { port_ = port; }
    // The concentrator "Read" asks; its settings (block size, time-out) may be changed.
    TZereda44102RC& Device() { return device_; }

    // The save dialog's remembered folder.
    const std::string& SaveDialogInitialDir() const { return initialDir_; }
    void setSaveDialogInitialDir(std::string folder) { initialDir_ = std::move(folder); }

    // Choosing the used configuration ticks "полностью"; address and size are open exactly
    // when it is not ticked, and the engineer may untick it to pick a part.
    void UpdateControls();

    // Restores the stored values (then the control rule) and returns the placement.
    std::optional<FormPlacement> LoadSettings(SettingsStore& store);
    void SaveSettings(SettingsStore& store, const FormPlacement& placement) const;

  private:
    void enableAddressAndSize();
    void readClick();
    void read(const DumpRequest& request);
    void showReading(bool reading);
    void saveClick();

    UiServices& ui_;
    TZereda44102RC device_;
    TCustomPort* port_ = nullptr;
    std::string initialDir_;
};

}  // namespace voz
