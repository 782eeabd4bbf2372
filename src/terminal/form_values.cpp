/*
 * Saves and restores control values under per-control keys in one settings section, with one
 * overload per control kind. Each Load first checks that the key was ever written, so an absent
 * key leaves the control unchanged; a stored value is then applied only when it is in range or
 * recognised.
 */
#include "terminal/form_values.h"

#include <cmath>

#include "base/number_text.h"

namespace voz {

namespace {
// Read back when a value was never written: no control text looks like this.
const std::string Absent = std::string(1, '\0');
}  // namespace

// Reads the key with Absent as the default; getting Absent back means the key is missing.
bool FormValues::has(const std::string& k) const {
    return store_.readString(section_, k, Absent) != Absent;
}

void FormValues::Save(const ComboBox& box) {
    store_.writeInteger(section_, key(box, "ItemIndex"), box.ItemIndex());
}
void FormValues::Save(const RadioGroup& group) {
    store_.writeInteger(section_, key(group, "ItemIndex"), group.ItemIndex());
}
// Whole values are written as integers, so 128.0 becomes "128"; other values go through
// FloatToStrF with the spin edit's decimals.
void FormValues::Save(const SpinEdit& spin) {
    const double v = spin.Value();
    store_.writeString(section_, key(spin, "Value"),
                       v == std::floor(v) ? std::to_string(static_cast<long long>(v))
                                          : FloatToStrF(v, spin.Decimals()));
}
void FormValues::Save(const Edit& edit) {
    store_.writeString(section_, key(edit, "Text"), edit.Text());
}
void FormValues::Save(const CheckBox& box) {
    store_.writeString(section_, key(box, "Checked"), box.Checked() ? "True" : "False");
}

// -1, meaning no selection, is accepted; an index past the last item is ignored.
void FormValues::Load(ComboBox& box) const {
    const std::string k = key(box, "ItemIndex");
    if (!has(k)) return;
    const int index = store_.readInteger(section_, k, box.ItemIndex());
    if (index >= -1 && index < static_cast<int>(box.Items().size())) box.setItemIndex(index);
}
// Unlike the combo box, -1 is not accepted: the group keeps its selection unless the index names
// an item.
void FormValues::Load(RadioGroup& group) const {
    const std::string k = key(group, "ItemIndex");
    if (!has(k)) return;
    const int index = store_.readInteger(section_, k, group.ItemIndex());
    if (index >= 0 && index < static_cast<int>(group.Items().size())) group.setItemIndex(index);
}
void FormValues::Load(SpinEdit& spin) const {
    const std::string k = key(spin, "Value");
    if (!has(k)) return;
    try {
        spin.setValue(StrToFloat(store_.readString(section_, k, "")));
    } catch (const ConversionError&) {
        // An edited file with a bad number keeps the default.
    }
}
void FormValues::Load(Edit& edit) const {
    const std::string k = key(edit, "Text");
    if (has(k)) edit.setText(store_.readString(section_, k, ""));
}
// Accepts "True" or "1" and "False" or "0"; any other text leaves the box unchanged.
void FormValues::Load(CheckBox& box) const {
    const std::string k = key(box, "Checked");
    if (!has(k)) return;
    const std::string text = store_.readString(section_, k, "");
    if (text == "True" || text == "1") box.setChecked(true);
    if (text == "False" || text == "0") box.setChecked(false);
}

}  // namespace voz
