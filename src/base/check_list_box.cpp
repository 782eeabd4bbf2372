/*
 * Keeps the items and their check flags at the same length. changed() is called only when
 * something actually changes.
 */
#include "base/check_list_box.h"

namespace voz {

void CheckListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    checked_.assign(items_.size(), false);
    changed();
}

bool CheckListBox::Checked(int index) const {
    return index >= 0 && index < static_cast<int>(checked_.size()) &&
           checked_[static_cast<std::size_t>(index)];
}

void CheckListBox::setChecked(int index, bool on) {
    // An unchanged mark returns early, so no change is reported.
    if (index < 0 || index >= static_cast<int>(checked_.size()) || Checked(index) == on) return;
    checked_[static_cast<std::size_t>(index)] = on;
    changed();
}

void CheckListBox::userCheck(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(checked_.size())) return;
    setChecked(index, on);
    // OnClickCheck fires even when the mark was already in that state.
    if (OnClickCheck) OnClickCheck(index);
}

}  // namespace voz
