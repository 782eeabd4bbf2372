#pragma once

#include <string>

#include "base/control.h"

namespace voz {

// A static text that handlers may rewrite.
class Label : public Control {
  public:
    Label(std::string name, std::string caption)
        : Control(std::move(name)), caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption)); }

  private:
    std::string caption_;
};

}  // namespace voz
