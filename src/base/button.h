#pragma once

#include <string>

#include "base/control.h"
#include "base/signal.h"

namespace voz {

// A push button or tool button; its hint says what it does when it has no caption.
class Button : public Control {
  public:
    Button(std::string name, std::string caption)
        : Control(std::move(name)), caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption)); }

    // What the view calls when the user presses the button; a disabled button does nothing.
    void click() {
        if (Enabled()) OnClick();
    }

    Signal<> OnClick;

  private:
    std::string caption_;
};

}  // namespace voz
