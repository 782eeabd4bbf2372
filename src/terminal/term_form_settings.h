#pragma once

#include <optional>
#include <string_view>

#include "base/settings_store.h"
#include "terminal/form_placement.h"

namespace voz {

class TTermForm;

// The terminal window's ini file section: placement, control values and the ten macros
// (keys "1" to "10"). Read once when the window is made, written once when it goes.
class TermFormSettings {
  public:
    static constexpr std::string_view Section = "TermForm";
    static constexpr std::string_view Extension = ".settings2";

    explicit TermFormSettings(SettingsStore& store) : store_(store) {}

    // Fills the form; returns the stored placement, if any.
    std::optional<FormPlacement> Load(TTermForm& form) const;
    void Save(const TTermForm& form, const FormPlacement& placement);

  private:
    SettingsStore& store_;
};

}  // namespace voz
