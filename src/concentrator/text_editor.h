#pragma once

#include <functional>

#include "base/edit.h"
#include "base/label.h"
#include "concentrator/connection_bar.h"
#include "concentrator/field_grid.h"

namespace voz {

// The text the concentrator shows and its parameters. The configuration keeps the text in
// code page 1251; a character that page lacks is refused and the text stays as it was.
class TTextEditor {
  public:
    explicit TTextEditor(TConnectionBar& bar);

    TFieldGrid Fields;
    Edit E_Text;
    Label L_TextLength;  // "Символов: N"

    void Show();
    std::function<void()> OnEdit;

  private:
    void edit();
    void showLength();

    TConnectionBar& bar_;
    bool showing_ = false;
};

}  // namespace voz
