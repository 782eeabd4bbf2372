/*
 * Keeps the rows and the selected index of a report list, notifying views after each change.
 */
#include "base/list_view.h"

namespace voz {

ListView::ListView(std::string name, std::vector<Column> columns)
    : Control(std::move(name)), columns_(std::move(columns)) {}

void ListView::addItem(Item item) {
    items_.push_back(std::move(item));
    // The selection is left as it was.
    changed();
}

void ListView::clear() {
    // Clearing an empty list with no selection sends no notification.
    if (items_.empty() && itemIndex_ == -1) return;
    items_.clear();
    itemIndex_ = -1;
    changed();
}

void ListView::setItemIndex(int index) {
    if (index < 0 || index >= Count()) index = -1;
    assign(itemIndex_, index);
}

}  // namespace voz
