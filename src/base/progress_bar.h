#pragma once

#include <algorithm>

#include "base/control.h"

namespace voz {

// A progress bar from 0 to 100 per cent.
class ProgressBar : public Control {
  public:
    using Control::Control;

    int Position() const { return position_; }
    void setPosition(int percent) { assign(position_, std::clamp(percent, 0, 100)); }

  private:
    int position_ = 0;
};

}  // namespace voz
