#pragma once

#include <functional>
#include <string>

#include "base/control.h"

namespace voz {

class CheckBox : public Control {
  public:
    CheckBox(std::string name, std::string caption)
        : Control(std::move(name)), caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption)); }

    bool Checked() const { return checked_; }
    // Fires OnClick when the state changes, whether the user clicked or the program set it;
    // handlers rely on that to keep their state in step with the box.
    void setChecked(bool on) {
        if (assign(checked_, on) && OnClick) OnClick();
    }

    std::function<void()> OnClick;

  private:
    std::string caption_;
    bool checked_ = false;
};

}  // namespace voz
