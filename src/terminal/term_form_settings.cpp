/*
 * Loads and saves the terminal window's section, using FormValues for the controls and plain
 * string keys for the macros.
 */
#include "terminal/term_form_settings.h"

#include <string>

#include "terminal/form_values.h"
#include "terminal/term_form.h"

namespace voz {

namespace {

const std::string section(TermFormSettings::Section);

// The persisted controls, in the order of the file.
template <typename Form, typename Visit>
void forEachValue(Form& form, Visit visit) {
    visit(form.ChannelComboBox);
    visit(form.FormatComboBox);
    visit(form.FormatRadioGroup);
    visit(form.InSpeedComboBox);
    visit(form.LenSpinEdit);
    visit(form.MarkerRxSpinEdit);
    visit(form.OutSpeedComboBox);
    visit(form.TimeOutSpinEdit);
    visit(form.ToSendEdit);
    visit(form.TransitCheckBox);
    visit(form.InterfaceComboBox);
}

}  // namespace

std::optional<FormPlacement> TermFormSettings::Load(TTermForm& form) const {
    FormValues values(store_, section);
    forEachValue(form, [&](auto& control) { values.Load(control); });
    for (int n = 1; n <= TTermForm::MacroCount; ++n)
        form.setMacro(n, store_.readString(section, std::to_string(n), ""));
    return FormPlacement::Load(store_, section);
}

void TermFormSettings::Save(const TTermForm& form, const FormPlacement& placement) {
    // Placement goes first, so in a new file its keys come first in the section.
    placement.Save(store_, section);
    FormValues values(store_, section);
    forEachValue(form, [&](const auto& control) { values.Save(control); });
    for (int n = 1; n <= TTermForm::MacroCount; ++n)
        store_.writeString(section, std::to_string(n), form.Macro(n));
}

}  // namespace voz
