/*
 * Edits the sending plan of a configuration that is a TZereda44102RCEprom: windows and slots in
 * editable grids, the frames listed in a grid with no edit handler, and header fields through a
 * TFieldGrid. sender() yields null for any other configuration, and Show then cuts the three grids
 * to their caption rows. Numeric columns come from TRecordColumn lists that supply each cell's
 * text and store typed values; window times go through ParseTimeOfDay instead. Every edit sets the
 * status line, redraws only its own grid and calls OnEdit only after a stored change.
 */
#include "concentrator/sender_editor.h"

#include <array>
#include <vector>

#include "concentrator/record_column.h"
#include "concentrator/time_of_day_text.h"

namespace voz {

namespace {

using W = TZeredaSenderWindow;
using S = TZeredaSenderSlot;
using zereda::Model;

// Record columns start after the row's number.
constexpr int FirstValueColumn = 1;

// Builds a column 90 wide that reads and writes one int member of R; its 0 to max range is the
// same for every record and model.
template <class R>
TRecordColumn<R> column(std::string_view caption, int R::*member, std::int32_t max) {
    return {caption,
            90,
            {},
            [max](const R&, Model) {
                return TNumberRange{0, max, INT32_MIN, INT32_MAX};
            },
            [member](const R& r) { return static_cast<std::int32_t>(r.*member); },
            [member](R& r, std::int32_t v) { r.*member = v; }};
}

// Built once on the first call and returned by reference, so every caller shares the same column
// objects.
const std::vector<TRecordColumn<W>>& windowColumns() {
    static const std::vector<TRecordColumn<W>> list{column<W>("Значение 1", &W::Value1, 65535),
                                                    column<W>("Значение 2", &W::Value2, 65535)};
    return list;
}
// The window's times follow its numbers.
constexpr int StartColumn = FirstValueColumn + 2;
// With FirstValueColumn 1, the two value columns are 1 and 2, Start is 3 and End is 4, so the
// windows grid has EndColumn + 1 = 5 columns.
constexpr int EndColumn = StartColumn + 1;

const std::vector<TRecordColumn<S>>& slotColumns() {
    static const std::vector<TRecordColumn<S>> list{
        column<S>("Вид", &S::SlotKind, 3), column<S>("Код (0: свободен)", &S::SlotCode, 63)};
    return list;
}

// Columns 7 and 8 hold the frame's data strings and are made wider in the constructor.
constexpr std::array<std::string_view, 9> FrameColumns{
    "Список", "№", "Значение 1", "Значение 2", "Байт 4", "Байт 5", "Байт 6", "Данные", "Данные 2"};

// Writes the first caption into column 0 and each record column's caption and width from
// FirstValueColumn on, which is where the edit methods look for them.
template <class R>
void headColumns(StringGrid& grid, std::string_view first,
                 const std::vector<TRecordColumn<R>>& columns) {
    grid.setCell(0, 0, std::string(first));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        grid.setCell(FirstValueColumn + static_cast<int>(c), 0, std::string(columns[c].Caption));
        grid.setColWidth(FirstValueColumn + static_cast<int>(c), columns[c].Width);
    }
}

}  // namespace

TSenderEditor::TSenderEditor(TConnectionBar& bar)
    : Fields("SG_Sender", TFieldGroup::Sender, bar),
      SG_Windows("SG_SenderWindows", EndColumn + 1, 1, FirstValueColumn, 1),
      SG_Slots("SG_SenderSlots", FirstValueColumn + static_cast<int>(slotColumns().size()), 1,
               FirstValueColumn, 1),
      SG_Frames("SG_SenderFrames", static_cast<int>(FrameColumns.size()), 1, 0, 1),
      bar_(bar) {
    headColumns(SG_Windows, "Окно", windowColumns());
    SG_Windows.setCell(StartColumn, 0, "Начало");
    SG_Windows.setCell(EndColumn, 0, "Конец");
    SG_Windows.setHint("Время окна ЧЧ:ММ");
    SG_Windows.setEditable(true);
    SG_Windows.OnSetEditText = [this](int col, int row) { editWindow(col, row); };
    headColumns(SG_Slots, "Слот", slotColumns());
    SG_Slots.setEditable(true);
    SG_Slots.OnSetEditText = [this](int col, int row) { editSlot(col, row); };
    for (std::size_t c = 0; c < FrameColumns.size(); ++c)
        SG_Frames.setCell(static_cast<int>(c), 0, std::string(FrameColumns[c]));
    SG_Frames.setColWidth(7, 240);
    SG_Frames.setColWidth(8, 160);
    // OnEdit is checked when a field changes, so it may be set after construction.
    Fields.OnEdit = [this] {
        if (OnEdit) OnEdit();
    };
    Show();
}

TZeredaSender* TSenderEditor::sender() const {
    // dynamic_cast yields null for any other configuration type, and every caller treats that as
    // having no sender.
    auto* rc = dynamic_cast<TZereda44102RCEprom*>(&bar_.Configuration());
    return rc == nullptr ? nullptr : &rc->Sender;
}

void TSenderEditor::Show() {
    Fields.Show();
    const TZeredaSender* s = sender();
    static const TZeredaSender none;
    const TZeredaSender& shown = s == nullptr ? none : *s;
    // Without a sender each grid keeps only its caption row, so rows left from a previous
    // configuration disappear.
    SG_Windows.setRowCount(s == nullptr ? 1 : TZeredaSender::WindowCount + 1);
    SG_Slots.setRowCount(s == nullptr ? 1 : static_cast<int>(shown.Slots.size()) + 1);
    if (s == nullptr) {
        SG_Frames.setRowCount(1);
        return;
    }
    showWindows(shown);
    showSlots(shown);
    showFrames(shown);
}

void TSenderEditor::showWindows(const TZeredaSender& s) {
    for (std::size_t i = 0; i < s.Windows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const W& w = s.Windows[i];
        SG_Windows.setCell(0, row, std::to_string(row));
        for (std::size_t c = 0; c < windowColumns().size(); ++c)
            SG_Windows.setCell(FirstValueColumn + static_cast<int>(c), row,
                               windowColumns()[c].Text(w, bar_.Model()));
        SG_Windows.setCell(StartColumn, row, TimeOfDayText(w.StartTime));
        SG_Windows.setCell(EndColumn, row, TimeOfDayText(w.EndTime));
    }
}

void TSenderEditor::showSlots(const TZeredaSender& s) {
    for (std::size_t i = 0; i < s.Slots.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SG_Slots.setCell(0, row, std::to_string(row));
        for (std::size_t c = 0; c < slotColumns().size(); ++c)
            SG_Slots.setCell(FirstValueColumn + static_cast<int>(c), row,
                             slotColumns()[c].Text(s.Slots[i], bar_.Model()));
    }
}

void TSenderEditor::showFrames(const TZeredaSender& s) {
    // Rows are gathered first so that the row count is set once, before the cells are filled.
    std::vector<std::array<std::string, FrameColumns.size()>> rows;
    for (std::size_t l = 0; l < s.Lists.size(); ++l)
        for (std::size_t f = 0; f < s.Lists[l].size(); ++f) {
            const TZeredaSenderFrame& frame = s.Lists[l][f];
            // List and frame numbers are 1-based: the third frame of the second list shows "2" and
            // "3".
            rows.push_back({std::to_string(l + 1), std::to_string(f + 1),
                            std::to_string(frame.Value1), std::to_string(frame.Value2),
                            std::to_string(frame.Byte4), std::to_string(frame.Byte5),
                            std::to_string(frame.Byte6), frame.Data, frame.Data2});
        }
    SG_Frames.setRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < FrameColumns.size(); ++c)
            SG_Frames.setCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
}

void TSenderEditor::AddOutOfRange(std::vector<std::string>& texts) const {
    Fields.AddOutOfRange(texts);
    const TZeredaSender* s = sender();
    // Field ranges are always checked; window and slot ranges are checked only when there is a
    // sender and HasSender reports it present.
    if (s == nullptr || !s->HasSender()) return;
    for (std::size_t i = 0; i < s->Windows.size(); ++i)
        for (const auto& column : windowColumns())
            column.AddOutOfRange(s->Windows[i], bar_.Model(), "окно " + std::to_string(i + 1),
                                 texts);
    for (std::size_t i = 0; i < s->Slots.size(); ++i)
        for (const auto& column : slotColumns())
            column.AddOutOfRange(s->Slots[i], bar_.Model(), "слот " + std::to_string(i + 1), texts);
}

void TSenderEditor::editWindow(int col, int row) {
    TZeredaSender* s = sender();
    if (s == nullptr || row < 1 || row > TZeredaSender::WindowCount) return;
    W& w = s->Windows[static_cast<std::size_t>(row - 1)];
    const std::string where = "окно " + std::to_string(row);
    const std::string& text = SG_Windows.Cells(col, row);
    // Any other column, such as the row number, leaves stored false, so nothing changes and OnEdit
    // is not called.
    bool stored = false;
    if (col == StartColumn || col == EndColumn) {
        const auto time = ParseTimeOfDay(text);
        stored = time.has_value();
        if (stored)
            (col == StartColumn ? w.StartTime : w.EndTime) = TimeOfDay(time->Hour, time->Minute);
        bar_.StatusLine.setSimpleText(stored ? std::string()
                                             : where + ": \"" + text + "\" — нужно время ЧЧ:ММ");
    } else if (col >= FirstValueColumn && col < StartColumn) {
        // Store's returned text becomes the status line, and its stored flag decides the OnEdit
        // call; columns 1 and 2 map to windowColumns entries 0 and 1.
        bar_.StatusLine.setSimpleText(
            windowColumns()[static_cast<std::size_t>(col - FirstValueColumn)].Store(
                w, bar_.Model(), where, text, stored));
    }
    // Only the windows grid is redrawn, which also puts the stored value back in place of refused
    // text.
    showWindows(*s);
    if (stored && OnEdit) OnEdit();
}

void TSenderEditor::editSlot(int col, int row) {
    TZeredaSender* s = sender();
    // c indexes slotColumns; column 0 and any column past the last slot column give an
    // out-of-range c and are ignored.
    const int c = col - FirstValueColumn;
    if (s == nullptr || row < 1 || row > static_cast<int>(s->Slots.size()) || c < 0 ||
        c >= static_cast<int>(slotColumns().size()))
        return;
    bool stored = false;
    bar_.StatusLine.setSimpleText(slotColumns()[static_cast<std::size_t>(c)].Store(
        s->Slots[static_cast<std::size_t>(row - 1)], bar_.Model(), "слот " + std::to_string(row),
        SG_Slots.Cells(col, row), stored));
    showSlots(*s);
    if (stored && OnEdit) OnEdit();
}

}  // namespace voz
