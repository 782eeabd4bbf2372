#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/string_grid.h"
#include "concentrator/connection_bar.h"

namespace voz {

// The eight bases of a radio-channel configuration, one row each: kind, memory, format, plan
// and the adapters it keeps. Empty for a model without bases.
class TBasesEditor {
  public:
    explicit TBasesEditor(TConnectionBar& bar);

    StringGrid SG_Bases;

    void Show();
    void AddOutOfRange(std::vector<std::string>& texts) const;
    std::function<void()> OnEdit;

  private:
    void edit(int col, int row);
    TZeredaBase* base(int row) const;

    TConnectionBar& bar_;
};

}  // namespace voz
