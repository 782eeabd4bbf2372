#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// A combo box: editable (DropDown: any text, the items are suggestions) or list only
// (DropDownList: the text is always the selected item's). ItemIndex -1 means no item is
// selected.
class ComboBox : public Control {
  public:
    enum class Style { DropDown, DropDownList };

    ComboBox(std::string name, Style style, std::vector<std::string> items);

    Style style() const { return style_; }

    const std::vector<std::string>& Items() const { return items_; }
    // Replacing the items clears the selection; an editable box keeps its text.
    void setItems(std::vector<std::string> items);

    int ItemIndex() const { return itemIndex_; }
    // Selects an item and shows its text; an index outside the items selects none and
    // empties the text.
    void setItemIndex(int index);

    const std::string& Text() const { return text_; }
    // Editable: takes any text and selects the item equal to it, if any. List only: selects
    // the item equal to the text; a text that is no item leaves the box unchanged.
    void setText(std::string text);

    // Fires whenever the text or the selection changes, by the user or by the program.
    std::function<void()> OnChange;

  private:
    int indexOf(const std::string& text) const;
    void set(int index, std::string text);

    Style style_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string text_;
};

}  // namespace voz
