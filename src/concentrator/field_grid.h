#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/string_grid.h"
#include "concentrator/configuration_fields.h"
#include "concentrator/connection_bar.h"

namespace voz {

// One group of the configuration's fields as an editable "Параметр" / "Значение" grid. A text
// that is no number is refused with a message and the field keeps its value; a number outside
// the field's documented range is kept, and named by OutOfRange.
class TFieldGrid {
  public:
    TFieldGrid(std::string name, TFieldGroup group, TConnectionBar& bar);

    StringGrid Grid;

    // Lists the model's fields with the configuration's values.
    void Show();
    // The fields whose values lie outside their documented range.
    void AddOutOfRange(std::vector<std::string>& texts) const;
    // A field was changed by the user.
    std::function<void()> OnEdit;

  private:
    void edit(int col, int row);

    TFieldGroup group_;
    TConnectionBar& bar_;
    std::vector<const TConfigurationField*> fields_;
};

}  // namespace voz
