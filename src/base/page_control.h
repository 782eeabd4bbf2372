#pragma once

#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// Tabbed pages; only the active page is shown. A page may be left out of the tabs (one that
// does not apply), and is then never the active one.
class PageControl : public Control {
  public:
    PageControl(std::string name, std::vector<std::string> pageCaptions)
        : Control(std::move(name)),
          pages_(std::move(pageCaptions)),
          visible_(pages_.size(), true) {}

    const std::vector<std::string>& Pages() const { return pages_; }
    int ActivePageIndex() const { return active_; }
    // An index outside the pages, or of a page left out, is ignored.
    void setActivePageIndex(int index) {
        if (PageVisible(index)) assign(active_, index);
    }

    bool PageVisible(int index) const {
        return index >= 0 && index < static_cast<int>(pages_.size()) &&
               visible_[static_cast<std::size_t>(index)];
    }
    // Leaving out the active page makes the first page shown the active one.
    void setPageVisible(int index, bool on) {
        if (index < 0 || index >= static_cast<int>(pages_.size()) ||
            visible_[static_cast<std::size_t>(index)] == on)
            return;
        visible_[static_cast<std::size_t>(index)] = on;
        if (!on && index == active_)
            for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
                if (visible_[static_cast<std::size_t>(i)]) {
                    active_ = i;
                    break;
                }
        changed();
    }

  private:
    std::vector<std::string> pages_;
    std::vector<bool> visible_;
    int active_ = 0;
};

}  // namespace voz
