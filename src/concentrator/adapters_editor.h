#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/button.h"
#include "base/check_list_box.h"
#include "base/combo_box.h"
#include "base/string_grid.h"
#include "concentrator/connection_bar.h"

namespace voz {

// The configuration's adapters as a table (index, caption and the editable columns), adding
// one of the model's registered classes, removing one, and the selected adapter's parameters
// as a check list: its selection mask, the values its base records keep.
class TAdaptersEditor {
  public:
    explicit TAdaptersEditor(TConnectionBar& bar);

    StringGrid SG_Adapters;
    ComboBox CB_AdapterClass;  // the model's registry, "code: caption"
    Button AddAdapterButton;
    Button RemoveAdapterButton;
    CheckListBox CL_InBase;  // the selected adapter's parameters

    // Lists the model's classes and the configuration's adapters.
    void Show();
    void AddOutOfRange(std::vector<std::string>& texts) const;
    // An adapter's value or mask was changed by the user (the list itself changing is told
    // through the bar's OnConfigurationChange).
    std::function<void()> OnEdit;

  private:
    void listClasses();
    void showRow(std::size_t index);
    void showParameters();
    void edit(int col, int row);
    void add();
    void remove();
    void check(int parameter);
    TZereda44102SeriesAdapter* selected() const;

    TConnectionBar& bar_;
    zereda::Model classesOf_;
    bool classesListed_ = false;
};

}  // namespace voz
