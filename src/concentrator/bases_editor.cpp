/*
 * Edits the radio-channel configuration's bases as a grid with a header row and one row per base:
 * the base number, the BaseColumns values, then the adapters as an index list. base(row) is the
 * one place that maps grid rows to bases, and it gives null unless the bar's configuration is the
 * RC EPROM, so other configurations show only the header. An edit stores into the base and puts
 * its message on the status line. The whole table is then redrawn, and OnEdit fires only when a
 * value was taken.
 */
#include "concentrator/bases_editor.h"

#include "concentrator/base_columns.h"

namespace voz {

namespace {
constexpr int FirstValueColumn = 1;
// The adapters column follows the last BaseColumns column: with ten base columns it is grid column
// 11.
int adaptersColumn() {
    return FirstValueColumn + static_cast<int>(BaseColumns().size());
}
}  // namespace

TBasesEditor::TBasesEditor(TConnectionBar& bar)
    : SG_Bases("SG_Bases", adaptersColumn() + 1, 1, FirstValueColumn, 1), bar_(bar) {
    SG_Bases.setCell(0, 0, "База");
    SG_Bases.setColWidth(0, 40);
    const auto columns = BaseColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        SG_Bases.setCell(FirstValueColumn + static_cast<int>(c), 0,
                         std::string(columns[c].Caption));
        SG_Bases.setColWidth(FirstValueColumn + static_cast<int>(c), columns[c].Width);
    }
    SG_Bases.setCell(adaptersColumn(), 0, "Адаптеры");
    SG_Bases.setColWidth(adaptersColumn(), 160);
    SG_Bases.setHint("Адаптеры базы: их номера через запятую");
    SG_Bases.setEditable(true);
    SG_Bases.OnSetEditText = [this](int col, int row) { edit(col, row); };
    Show();
}

TZeredaBase* TBasesEditor::base(int row) const {
    auto* rc = dynamic_cast<TZereda44102RCEprom*>(&bar_.Configuration());
    // Row 0 is the header, so rows 1..Count map to bases 0..Count-1; any other row, or a
    // configuration that is not the RC one, gives null.
    if (rc == nullptr || row < 1 || row > TZeredaBase::Count) return nullptr;
    return &rc->Bases[static_cast<std::size_t>(row - 1)];
}

void TBasesEditor::Show() {
    // base(1) is non-null only for the RC configuration; otherwise just the header row remains.
    const bool has = base(1) != nullptr;
    SG_Bases.setRowCount(has ? TZeredaBase::Count + 1 : 1);
    if (!has) return;
    const auto columns = BaseColumns();
    for (int row = 1; row <= TZeredaBase::Count; ++row) {
        const TZeredaBase& b = *base(row);
        SG_Bases.setCell(0, row, std::to_string(row - 1));
        for (std::size_t c = 0; c < columns.size(); ++c)
            SG_Bases.setCell(FirstValueColumn + static_cast<int>(c), row,
                             columns[c].Text(b, bar_.Model()));
        SG_Bases.setCell(adaptersColumn(), row, BaseAdaptersText(b));
    }
}

void TBasesEditor::AddOutOfRange(std::vector<std::string>& texts) const {
    // The loop runs until base returns null, past the last base or at once on a configuration
    // without bases.
    for (int row = 1; base(row) != nullptr; ++row)
        for (const TBaseColumn& column : BaseColumns())
            column.AddOutOfRange(*base(row), bar_.Model(), "база " + std::to_string(row - 1),
                                 texts);
}

void TBasesEditor::edit(int col, int row) {
    TZeredaBase* b = base(row);
    if (b == nullptr) return;
    const std::string& text = SG_Bases.Cells(col, row);
    bool stored = false;
    if (col == adaptersColumn()) {
        const auto bits = ParseBaseAdapters(text);
        // The adapter list is taken only when every item parses. On failure the bits stay as they
        // were and the status line shows the expected format; on success the status line is
        // cleared.
        stored = bits.has_value();
        if (stored) b->AdapterBits = *bits;
        bar_.StatusLine.setSimpleText(
            stored ? std::string()
                   : "Адаптеры базы " + std::to_string(row - 1) + ": \"" + text +
                         "\" — нужны номера адаптеров 0..255 через запятую");
    } else {
        const auto columns = BaseColumns();
        const int c = col - FirstValueColumn;
        if (c < 0 || c >= static_cast<int>(columns.size())) return;
        bar_.StatusLine.setSimpleText(columns[static_cast<std::size_t>(c)].Store(
            *b, bar_.Model(), "база " + std::to_string(row - 1), text, stored));
    }
    // Redrawing the whole table replaces rejected text with the values actually stored.
    Show();
    if (stored && OnEdit) OnEdit();
}

}  // namespace voz
