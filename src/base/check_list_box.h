#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// A list of items, each with a check mark the user may toggle.
class CheckListBox : public Control {
  public:
    using Control::Control;

    const std::vector<std::string>& Items() const { return items_; }
    // New items, all unchecked.
    void setItems(std::vector<std::string> items);
    // False outside the items.
    bool Checked(int index) const;
    // Sets the mark without telling OnClickCheck; an index outside the items is ignored.
    void setChecked(int index, bool on);
    // What the view calls when the user toggled an item: stores it, then fires OnClickCheck.
    void userCheck(int index, bool on);

    std::function<void(int index)> OnClickCheck;

  private:
    std::vector<std::string> items_;
    std::vector<bool> checked_;
};

}  // namespace voz
