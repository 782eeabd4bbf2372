/*
 * Keeps a combo box's items, selected index and text consistent. Every change of selection or text
 * passes through set(), which notifies views and then fires OnChange, but only when the index or
 * the text actually differs.
 */
#include "base/combo_box.h"

#include <algorithm>

namespace voz {

ComboBox::ComboBox(std::string name, Style style, std::vector<std::string> items)
    : Control(std::move(name)), style_(style), items_(std::move(items)) {}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    // Views are notified, but OnChange does not fire even though the selection was cleared.
    if (style_ == Style::DropDownList) text_.clear();
    changed();
}

void ComboBox::setItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        set(-1, {});
        return;
    }
    set(index, items_[index]);
}

void ComboBox::setText(std::string text) {
    const int index = indexOf(text);
    // In an editable box a text that is not an item gets index -1, so any previous selection is
    // dropped.
    if (style_ == Style::DropDownList && index < 0) return;
    set(index, std::move(text));
}

int ComboBox::indexOf(const std::string& text) const {
    const auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::set(int index, std::string text) {
    // A repeat of the current state fires neither the views nor OnChange.
    if (index == itemIndex_ && text == text_) return;
    itemIndex_ = index;
    text_ = std::move(text);
    changed();
    if (OnChange) OnChange();
}

}  // namespace voz
