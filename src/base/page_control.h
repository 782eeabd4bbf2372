#pragma once

#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// Tabbed pages; only the active page is shown.
class PageControl : public Control {
  public:
    PageControl(std::string name, std::vector<std::string> pageCaptions)
        : Control(std::move(name)), pages_(std::move(pageCaptions)) {}

    const std::vector<std::string>& Pages() const { return pages_; }
    int ActivePageIndex() const { return active_; }
    // An index outside the pages is ignored.
    void setActivePageIndex(int index) {
        if (index >= 0 && index < static_cast<int>(pages_.size())) assign(active_, index);
    }

  private:
    std::vector<std::string> pages_;
    int active_ = 0;
};

}  // namespace voz
