#pragma once

#include <string_view>

#include "base/ui_services.h"

namespace voz {

// The shared "Сетевой номер" prompt of the test frames. It outlives the terminal windows and
// offers the number entered last.
class TNetNumForm {
  public:
    static constexpr std::string_view Caption = "Сетевой номер";

    explicit TNetNumForm(UiServices& ui) : ui_(ui) {}

    // The network number for a kind (0 to MaxNetNumber(kind)), or -1 when cancelled.
    int AskNetNumber(int kind);

    int LastValue() const { return lastValue_; }

  private:
    UiServices& ui_;
    int lastValue_ = 0;
};

}  // namespace voz
