#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/button.h"
#include "base/check_box.h"
#include "base/combo_box.h"
#include "base/settings_store.h"
#include "base/spin_edit.h"
#include "base/status_bar.h"
#include "base/ui_services.h"
#include "terminal/form_placement.h"
#include "terminal/traffic_view.h"

namespace voz {

// The memory window without its view: a concentrator memory area, an address and a size,
// and the dump of those bytes, which can be saved to a file. No device request is attached
// to "Read": it only clears the dump.
class TDumpForm {
  public:
    static constexpr std::string_view Caption = "Память";
    static constexpr std::string_view Section = "DumpForm";
    static constexpr std::string_view Extension = ".settings3";
    static constexpr std::string_view SaveFilter = "Map (*.map)|*.map|Все (*.*)|*.*";
    static constexpr std::string_view SaveExtension = "map";

    explicit TDumpForm(UiServices& ui);

    TrafficView DumpView;
    ComboBox CB_MemType;
    SpinEdit AddrRxSpinEdit;  // shown in hexadecimal
    SpinEdit SizeRxSpinEdit;  // shown in hexadecimal
    CheckBox AllCheckBox;     // "полностью"
    Button ReadButton;        // "Read"
    Button SaveButton;        // "Save to file"
    Button EraseButton;       // "Erase"
    StatusBar StatusLine;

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
    void saveClick();

    UiServices& ui_;
    std::string initialDir_;
};

}  // namespace voz
