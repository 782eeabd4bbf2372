#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/string_grid.h"
#include "concentrator/connection_bar.h"
#include "concentrator/field_grid.h"

namespace voz {

// The radio-channel concentrator's own sending plan: its header fields, the eight time windows,
// the eight slots and, as they are, the frames of its four lists. Empty for a model without it.
class TSenderEditor {
  public:
    explicit TSenderEditor(TConnectionBar& bar);

    TFieldGrid Fields;
    StringGrid SG_Windows;  // "Окно", "Значение 1", "Значение 2", "Начало", "Конец"
    StringGrid SG_Slots;   // "Слот", "Вид", "Код"
    StringGrid SG_Frames;  // one row per frame of each list; not edited here

    void Show();
    void AddOutOfRange(std::vector<std::string>& texts) const;
    std::function<void()> OnEdit;

  private:
    void showWindows(const TZeredaSender& sender);
    void showSlots(const TZeredaSender& sender);
    void showFrames(const TZeredaSender& sender);
    void editWindow(int col, int row);
    void editSlot(int col, int row);
    TZeredaSender* sender() const;

    TConnectionBar& bar_;
};

}  // namespace voz
