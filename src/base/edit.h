#pragma once

#include <functional>
#include <string>

#include "base/control.h"

namespace voz {

// A one-line text field.
class Edit : public Control {
  public:
    using Control::Control;

    const std::string& Text() const { return text_; }
    // Fires OnChange when the text differs, whether the user typed it or the program set it.
    void setText(std::string text) {
        if (assign(text_, std::move(text)) && OnChange) OnChange();
    }

    std::function<void()> OnChange;

  private:
    std::string text_;
};

}  // namespace voz
