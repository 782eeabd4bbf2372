#pragma once

#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// A report list: one caption and sub-items per row under column headers.
class ListView : public Control {
  public:
    struct Column {
        std::string caption;
        int width = 50;
    };
    struct Item {
        std::string Caption;
        std::vector<std::string> SubItems;
        bool operator==(const Item&) const = default;
    };

    ListView(std::string name, std::vector<Column> columns);

    const std::vector<Column>& Columns() const { return columns_; }
    bool RowSelect() const { return rowSelect_; }
    void setRowSelect(bool on) { assign(rowSelect_, on); }

    const std::vector<Item>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range for an index outside the list.
    const Item& item(int index) const { return items_.at(index); }
    void addItem(Item item);
    // Removes every item and the selection.
    void clear();

    int ItemIndex() const { return itemIndex_; }
    // An index outside the list selects none.
    void setItemIndex(int index);

  private:
    std::vector<Column> columns_;
    std::vector<Item> items_;
    bool rowSelect_ = false;
    int itemIndex_ = -1;
};

}  // namespace voz
