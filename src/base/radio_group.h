#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// A captioned group of mutually exclusive choices; ItemIndex -1 means none is selected.
class RadioGroup : public Control {
  public:
    RadioGroup(std::string name, std::string caption, std::vector<std::string> items);

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption)); }

    const std::vector<std::string>& Items() const { return items_; }
    // Replacing the items clears the selection.
    void setItems(std::vector<std::string> items);

    int ItemIndex() const { return itemIndex_; }
    // An index outside the items selects none. Fires OnClick when the selection changes,
    // whether the user clicked or the program set it (handlers apply the choice there).
    void setItemIndex(int index);

    std::function<void()> OnClick;

  private:
    std::string caption_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

}  // namespace voz
