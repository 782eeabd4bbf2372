/*
 * Shows the connection bar's configuration adapters in a grid: row 0 is the header, and adapter i
 * is row i + 1, with its index, its caption and one editable column per AdapterColumns() entry. A
 * cell edit goes through that column's Store, which gives the status-line text and sets a flag
 * that decides whether OnEdit fires. Adding and removing change the configuration's Adapters
 * vector directly and then raise the bar's OnConfigurationChange. The class combo lists the
 * registry of the bar's current model and is rebuilt only when that model changes. The check list
 * mirrors the InBase flags of the selected adapter's parameters.
 */
#include "concentrator/adapters_editor.h"

#include "adapters/adapter_descriptor.h"
#include "adapters/adapter_registry.h"
#include "concentrator/adapter_columns.h"

namespace voz {

namespace {

// Value column c of AdapterColumns() sits at grid column c + 2, after the index and caption
// columns.
constexpr int IndexColumn = 0;
constexpr int CaptionColumn = 1;
constexpr int FirstValueColumn = 2;

// Only the RC device model selects the RC registry; every other model uses the plain Zereda44102
// registry.
TConcentratorModel registryOf(zereda::Model model) {
    return model == zereda::Model::Zereda44102RC ? TConcentratorModel::Zereda44102RC
                                                 : TConcentratorModel::Zereda44102;
}

}  // namespace

// The grid gets two fixed columns plus one per AdapterColumns entry, and one fixed header row.
// classesOf_ starts as the bar's model, but classesListed_ stays false, so the first Show still
// fills the class combo.
TAdaptersEditor::TAdaptersEditor(TConnectionBar& bar)
    : SG_Adapters("SG_Adapters", FirstValueColumn + static_cast<int>(AdapterColumns().size()), 1,
                  FirstValueColumn, 1),
      CB_AdapterClass("CB_AdapterClass", ComboBox::Style::DropDownList, {}),
      AddAdapterButton("AddAdapterButton", "Добавить"),
      RemoveAdapterButton("RemoveAdapterButton", "Удалить"),
      CL_InBase("CL_InBase"),
      bar_(bar),
      classesOf_(bar.Model()) {
    SG_Adapters.setCell(IndexColumn, 0, "№");
    SG_Adapters.setColWidth(IndexColumn, 36);
    SG_Adapters.setCell(CaptionColumn, 0, "Адаптер");
    SG_Adapters.setColWidth(CaptionColumn, 220);
    const auto columns = AdapterColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int col = FirstValueColumn + static_cast<int>(c);
        SG_Adapters.setCell(col, 0, std::string(columns[c].Caption));
        SG_Adapters.setColWidth(col, columns[c].Width);
    }
    SG_Adapters.setEditable(true);
    // Cell edits are handled once the grid commits the text; moving to another row refreshes the
    // parameter check list.
    SG_Adapters.OnSetEditText = [this](int col, int row) { edit(col, row); };
    SG_Adapters.OnSelectRow = [this] { showParameters(); };
    CL_InBase.setHint("Отмеченные параметры адаптера сохраняются в базе");
    CL_InBase.OnClickCheck = [this](int parameter) { check(parameter); };
    AddAdapterButton.OnClick.subscribe([this] { add(); });
    RemoveAdapterButton.OnClick.subscribe([this] { remove(); });
    Show();
}

void TAdaptersEditor::listClasses() {
    // Rebuilding resets the combo to its first item, so it is skipped while the model is
    // unchanged, which keeps the user's chosen class.
    if (classesListed_ && classesOf_ == bar_.Model()) return;
    classesOf_ = bar_.Model();
    classesListed_ = true;
    std::vector<std::string> items;
    for (const TAdapterRegistryEntry& e : AdapterRegistry(registryOf(classesOf_)))
        items.push_back(std::to_string(e.Code) + ": " + std::string(e.Class->Caption));
    CB_AdapterClass.setItems(std::move(items));
    CB_AdapterClass.setItemIndex(0);
}

void TAdaptersEditor::Show() {
    listClasses();
    const auto& adapters = bar_.Configuration().Adapters;
    const int selectedRow = SG_Adapters.Row();
    // One row per adapter plus the header; after a removal the surplus last row drops off and the
    // remaining rows are rewritten below.
    SG_Adapters.setRowCount(static_cast<int>(adapters.size()) + 1);
    for (std::size_t i = 0; i < adapters.size(); ++i) showRow(i);
    // The check list is refreshed here only when the current row is the same after the row-count
    // change.
    if (selectedRow == SG_Adapters.Row()) showParameters();
}

void TAdaptersEditor::showRow(std::size_t index) {
    const TZereda44102SeriesAdapter& a = *bar_.Configuration().Adapters[index];
    const int row = static_cast<int>(index) + 1;
    SG_Adapters.setCell(IndexColumn, row, std::to_string(index));
    SG_Adapters.setCell(CaptionColumn, row, a.Attributes.Caption);
    const auto columns = AdapterColumns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        SG_Adapters.setCell(FirstValueColumn + static_cast<int>(c), row,
                            columns[c].Text(a, bar_.Model()));
}

TZereda44102SeriesAdapter* TAdaptersEditor::selected() const {
    const int row = SG_Adapters.Row();
    // Grid row r holds adapter r - 1; row 0, the header, selects nothing.
    return row < 1 ? nullptr : bar_.Configuration().GetAdapter(static_cast<std::size_t>(row - 1));
}

void TAdaptersEditor::showParameters() {
    const TZereda44102SeriesAdapter* a = selected();
    std::vector<std::string> names;
    // The check list holds at most SelectionMaskBits parameters, so an adapter whose Count is
    // larger shows only its first ones; with no adapter selected the list is emptied.
    const int count = a == nullptr ? 0 : std::min(a->Count, SelectionMaskBits);
    for (int j = 0; j < count; ++j)
        names.push_back(a->Parameters[static_cast<std::size_t>(j)].Name);
    CL_InBase.setItems(std::move(names));
    for (int j = 0; j < count; ++j)
        CL_InBase.setChecked(j, a->Parameters[static_cast<std::size_t>(j)].InBase != 0);
    RemoveAdapterButton.setEnabled(a != nullptr);
}

void TAdaptersEditor::AddOutOfRange(std::vector<std::string>& texts) const {
    const auto& adapters = bar_.Configuration().Adapters;
    for (std::size_t i = 0; i < adapters.size(); ++i)
        for (const TAdapterColumn& column : AdapterColumns())
            column.AddOutOfRange(*adapters[i], bar_.Model(), "адаптер " + std::to_string(i), texts);
}

void TAdaptersEditor::edit(int col, int row) {
    const auto columns = AdapterColumns();
    TZereda44102SeriesAdapter* a =
        row < 1 ? nullptr : bar_.Configuration().GetAdapter(static_cast<std::size_t>(row - 1));
    const int c = col - FirstValueColumn;
    // Edits in the index or caption columns, and edits in a row without an adapter, are ignored.
    if (a == nullptr || c < 0 || c >= static_cast<int>(columns.size())) return;
    bool stored = false;
    // Store parses the cell text into the adapter and returns the status-line message; it sets
    // stored only when the value was taken.
    bar_.StatusLine.setSimpleText(columns[static_cast<std::size_t>(c)].Store(
        *a, bar_.Model(), "адаптер " + std::to_string(row - 1), SG_Adapters.Cells(col, row),
        stored));
    // The row is redrawn from the adapter either way, so rejected text is replaced by the value
    // actually kept.
    showRow(static_cast<std::size_t>(row - 1));
    if (stored && OnEdit) OnEdit();
}

void TAdaptersEditor::add() {
    const int index = CB_AdapterClass.ItemIndex();
    // The combo's item index is used as an index into the current model's registry, which
    // listClasses listed in the same order.
    const auto registry = AdapterRegistry(registryOf(bar_.Model()));
    if (index < 0 || index >= static_cast<int>(registry.size())) return;
    TZereda44102Eprom& configuration = bar_.Configuration();
    auto adapter = CreateDescriptorAdapter(
        registryOf(bar_.Model()), registry[static_cast<std::size_t>(index)].Code, &configuration);
    // The caption is set before the adapter is appended, so the table shows it as soon as the
    // change is announced.
    adapter->UpdateCaption();
    configuration.Adapters.push_back(std::move(adapter));
    bar_.OnConfigurationChange();
    // With n adapters, the new one is adapter n - 1, which is grid row n.
    SG_Adapters.setRow(static_cast<int>(configuration.Adapters.size()));
}

void TAdaptersEditor::remove() {
    const int row = SG_Adapters.Row();
    auto& adapters = bar_.Configuration().Adapters;
    if (row < 1 || row > static_cast<int>(adapters.size())) return;
    adapters.erase(adapters.begin() + (row - 1));
    bar_.OnConfigurationChange();
    // The cursor stays on the same row number, which now holds the next adapter; otherwise it
    // moves to the new last row, and removing the only adapter leaves row 0.
    SG_Adapters.setRow(std::min(row, static_cast<int>(adapters.size())));
}

void TAdaptersEditor::check(int parameter) {
    TZereda44102SeriesAdapter* a = selected();
    // The parameter index is checked against Count; InBase is then set to 1 or 0 from the box's
    // checked state.
    if (a == nullptr || parameter < 0 || parameter >= a->Count) return;
    a->Parameters[static_cast<std::size_t>(parameter)].InBase =
        CL_InBase.Checked(parameter) ? 1 : 0;
    if (OnEdit) OnEdit();
}

}  // namespace voz
