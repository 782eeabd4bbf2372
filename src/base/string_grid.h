#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/control.h"

namespace voz {

// A table of text cells. The first FixedRows rows and FixedCols columns are headers that
// the user cannot edit; the other cells are editable when Editable is set.
class StringGrid : public Control {
  public:
    StringGrid(std::string name, int colCount, int rowCount, int fixedCols = 1, int fixedRows = 1);

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Rows that remain keep their cells; new rows are empty. At least the fixed rows remain.
    void setRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }

    // Empty outside the grid.
    const std::string& Cells(int col, int row) const;
    // Throws std::out_of_range outside the grid.
    void setCell(int col, int row, std::string text);
    // Replaces every cell with one change: as many columns as the widest row (new ones keep the
    // default width), short rows filled with empty cells, at least the fixed rows.
    void setTable(std::vector<std::vector<std::string>> rows);

    int ColWidth(int col) const { return colWidths_.at(col); }
    void setColWidth(int col, int pixels);

    bool Editable() const { return editable_; }
    void setEditable(bool on) { assign(editable_, on); }
    // What the view calls when the user has edited a cell: stores it, then fires OnSetEditText.
    void userEdit(int col, int row, std::string text);

    std::function<void(int col, int row)> OnSetEditText;

    // The selected row; -1 when none. Rows outside the grid select none.
    int Row() const { return row_; }
    // Fires OnSelectRow when the row differs, whether the user or the program chose it.
    void setRow(int row);
    std::function<void()> OnSelectRow;

  private:
    int fixedCols_;
    int fixedRows_;
    std::vector<int> colWidths_;
    std::vector<std::vector<std::string>> rows_;
    bool editable_ = false;
    int row_ = -1;
};

}  // namespace voz
