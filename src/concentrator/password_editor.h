#pragma once

#include <functional>

#include "base/edit.h"
#include "concentrator/connection_bar.h"

namespace voz {

// The password a written configuration sets in the concentrator: seven characters, kept as
// the hex text of their code page 1251 bytes. A text of another length is not taken.
class TPasswordEditor {
  public:
    static constexpr std::size_t Length = 7;

    explicit TPasswordEditor(TConnectionBar& bar);

    Edit E_ConfigPassword;

    void Show();
    std::function<void()> OnEdit;

  private:
    void edit();

    TConnectionBar& bar_;
    bool showing_ = false;
};

}  // namespace voz
