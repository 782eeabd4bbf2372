#pragma once

#include <string>

#include "base/check_box.h"
#include "base/combo_box.h"
#include "base/edit.h"
#include "base/radio_group.h"
#include "base/settings_store.h"
#include "base/spin_edit.h"

namespace voz {

// Control values in an ini section under "<component>_<property>", spelled as the ini files
// of the terminal and memory windows hold them: integers in decimal, ticks as "True" or
// "False", spin values as plain decimal numbers, text unchanged. A missing or unreadable
// value leaves the control as it is.
class FormValues {
  public:
    FormValues(SettingsStore& store, std::string section)
        : store_(store), section_(std::move(section)) {}

    void Save(const ComboBox& box);
    void Save(const RadioGroup& group);
    void Save(const SpinEdit& spin);
    void Save(const Edit& edit);
    void Save(const CheckBox& box);

    void Load(ComboBox& box) const;
    void Load(RadioGroup& group) const;
    void Load(SpinEdit& spin) const;
    void Load(Edit& edit) const;
    void Load(CheckBox& box) const;

  private:
    std::string key(const Control& control, const char* property) const {
        return control.Name() + "_" + property;
    }
    bool has(const std::string& key) const;

    SettingsStore& store_;
    std::string section_;
};

}  // namespace voz
