#pragma once

#include <string>

#include "base/control.h"

namespace voz {

// A status bar showing one simple text.
class StatusBar : public Control {
  public:
    using Control::Control;

    const std::string& SimpleText() const { return text_; }
    void setSimpleText(std::string text) { assign(text_, std::move(text)); }

  private:
    std::string text_;
};

}  // namespace voz
