/*
 * TFieldGrid shows one group of the bar's configuration fields in a two-column grid: row 0 is the
 * header, and row i+1 is field i. Show rebuilds the field list for the bar's current model, so it
 * has to be called again after the model or the configuration changes. edit parses a typed cell,
 * stores accepted values through the field's Set, and reports the outcome in the bar's status
 * line.
 */
#include "concentrator/field_grid.h"

namespace voz {

namespace {
constexpr int ValueColumn = 1;
}

TFieldGrid::TFieldGrid(std::string name, TFieldGroup group, TConnectionBar& bar)
    : Grid(std::move(name), 2, 1, 1, 1), group_(group), bar_(bar) {
    Grid.setCell(0, 0, "Параметр");
    Grid.setCell(ValueColumn, 0, "Значение");
    Grid.setColWidth(0, 260);
    Grid.setColWidth(ValueColumn, 120);
    Grid.setEditable(true);
    // Called for each text typed into a cell; edit itself filters out anything outside the value
    // column.
    Grid.OnSetEditText = [this](int col, int row) { edit(col, row); };
    Show();
}

void TFieldGrid::Show() {
    // fields_ is replaced each time, so the rows always follow the current model; edit relies on
    // it to map rows back to fields.
    fields_ = ConfigurationFieldsOf(bar_.Model(), group_);
    Grid.setRowCount(static_cast<int>(fields_.size()) + 1);
    const TZereda44102Eprom& configuration = bar_.Configuration();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        Grid.setCell(0, row, std::string(fields_[i]->Caption));
        Grid.setCell(ValueColumn, row, std::to_string(fields_[i]->Get(configuration)));
    }
}

void TFieldGrid::AddOutOfRange(std::vector<std::string>& texts) const {
    const TZereda44102Eprom& configuration = bar_.Configuration();
    for (const TConfigurationField* f : fields_) {
        if (f->OutOfRange(configuration))
            texts.push_back(OutOfRangeText(f->Caption, f->Get(configuration), f->Range));
    }
}

void TFieldGrid::edit(int col, int row) {
    // Ignores the caption column, the header row and any row beyond the current field list.
    if (col != ValueColumn || row < 1 || row > static_cast<int>(fields_.size())) return;
    const TConfigurationField& f = *fields_[static_cast<std::size_t>(row - 1)];
    TZereda44102Eprom& configuration = bar_.Configuration();
    const TNumberEdit typed = EditNumber(f.Caption, Grid.Cells(col, row), f.Range);
    if (typed.Value) f.Set(configuration, *typed.Value);
    bar_.StatusLine.setSimpleText(EditStatus(typed, f.Caption, f.Range));
    // The cell is rewritten from the stored value, so a refused text reverts and an accepted one
    // shows as the stored number.
    Grid.setCell(col, row, std::to_string(f.Get(configuration)));
    // Listeners are told only when a value was stored, including one outside the documented range.
    if (typed.Value && OnEdit) OnEdit();
}

}  // namespace voz
