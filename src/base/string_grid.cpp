/*
 * Holds a table of text cells as row vectors whose length matches the number of column widths, so
 * ColCount is read from colWidths_ and RowCount from rows_. Resizing keeps at least the fixed
 * header rows, and the selected row goes back to -1 when it falls outside the grid.
 */
#include "base/string_grid.h"

#include <algorithm>
#include <stdexcept>

namespace voz {

namespace {
constexpr int DefaultColWidth = 64;
}  // namespace

// At least one column and at least fixedRows rows are made: colCount 0, rowCount 0 and fixedRows 1
// give a 1x1 grid.
StringGrid::StringGrid(std::string name, int colCount, int rowCount, int fixedCols, int fixedRows)
    : Control(std::move(name)),
      fixedCols_(fixedCols),
      fixedRows_(fixedRows),
      colWidths_(std::max(colCount, 1), DefaultColWidth),
      rows_(std::max(rowCount, fixedRows), std::vector<std::string>(colWidths_.size())) {}

void StringGrid::setRowCount(int count) {
    count = std::max(count, fixedRows_);
    if (count == RowCount()) return;
    rows_.resize(count, std::vector<std::string>(colWidths_.size()));
    changed();
    // Shrinking past the selected row clears the selection, which fires OnSelectRow.
    if (row_ >= count) setRow(-1);
}

void StringGrid::setRow(int row) {
    if (row < 0 || row >= RowCount()) row = -1;
    if (assign(row_, row) && OnSelectRow) OnSelectRow();
}

const std::string& StringGrid::Cells(int col, int row) const {
    // A static empty string lets out-of-range reads return a reference that outlives the call.
    static const std::string empty;
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return empty;
    return rows_[row][col];
}

void StringGrid::setCell(int col, int row, std::string text) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw std::out_of_range(Name() + ": no cell " + std::to_string(col) + "," +
                                std::to_string(row));
    assign(rows_[row][col], std::move(text));
}

void StringGrid::setTable(std::vector<std::vector<std::string>> rows) {
    // Starting at one column keeps a column even for no rows; rows of sizes 2 and 4 give 4
    // columns, the first row padded with two empty cells.
    std::size_t cols = 1;
    for (const auto& row : rows) cols = std::max(cols, row.size());
    rows.resize(std::max(rows.size(), static_cast<std::size_t>(fixedRows_)));
    for (auto& row : rows) row.resize(cols);
    colWidths_.resize(cols, DefaultColWidth);
    rows_ = std::move(rows);
    changed();
}

void StringGrid::setColWidth(int col, int pixels) {
    // at() throws std::out_of_range for a column outside the grid.
    assign(colWidths_.at(col), pixels);
}

// setCell throws for a cell outside the grid, and then OnSetEditText is not called.
void StringGrid::userEdit(int col, int row, std::string text) {
    setCell(col, row, std::move(text));
    if (OnSetEditText) OnSetEditText(col, row);
}

}  // namespace voz
