/*
 * Keeps a radio group's caption, items and selected index, notifying views on each change.
 */
#include "base/radio_group.h"

namespace voz {

RadioGroup::RadioGroup(std::string name, std::string caption, std::vector<std::string> items)
    : Control(std::move(name)), caption_(std::move(caption)), items_(std::move(items)) {}

void RadioGroup::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    // Views are notified, but OnClick does not fire even though the selection was cleared.
    changed();
}

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
    // An index outside the items is stored as -1, and OnClick fires only when the stored index
    // actually changed.
    if (assign(itemIndex_, index) && OnClick) OnClick();
}

}  // namespace voz
