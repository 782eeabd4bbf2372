/*
 * Ties two editable grids to the connection bar's configuration: the poll schedule's times and
 * marks, and the summer and winter switch dates. Show copies the configuration into every cell;
 * each cell edit parses the typed text, stores it only if it is valid, puts any refusal on the
 * status line, redraws through Show and calls OnEdit only after a stored change. Row 0 of each
 * grid holds captions, so configuration index i appears in row i + 1.
 */
#include "concentrator/schedule_editor.h"

#include <cstdio>

#include "base/trim.h"
#include "concentrator/time_of_day_text.h"

namespace voz {

namespace {

// Column 0 holds the 1-based row number; each schedule entry's time and mark sit in the next two
// columns.
constexpr int TimeColumn = 1;
constexpr int MarkColumn = 2;
// The winter switch sits one row below; switchDate picks the configuration field from the row.
constexpr int SummerRow = 1;
// Switch dates carry no year; the configuration keeps them in this one.
constexpr int SwitchYear = 1999;

}  // namespace

TScheduleEditor::TScheduleEditor(TConnectionBar& bar)
    : SG_Schedule("SG_Schedule", 3, TZereda44102Eprom::ScheduleSize + 1, 1, 1),
      SG_Switch("SG_Switch", 2, 3, 1, 1),
      bar_(bar) {
    SG_Schedule.setCell(0, 0, "№");
    SG_Schedule.setColWidth(0, 40);
    SG_Schedule.setCell(TimeColumn, 0, "Время");
    SG_Schedule.setColWidth(TimeColumn, 80);
    SG_Schedule.setCell(MarkColumn, 0, "Отметка");
    SG_Schedule.setHint("Время опроса ЧЧ:ММ, пусто: нет опроса; отметка 1 или 0");
    for (int i = 0; i < TZereda44102Eprom::ScheduleSize; ++i)
        SG_Schedule.setCell(0, i + 1, std::to_string(i + 1));
    SG_Schedule.setEditable(true);
    SG_Schedule.OnSetEditText = [this](int col, int row) { editSchedule(col, row); };

    SG_Switch.setCell(0, 0, "Перевод часов");
    SG_Switch.setColWidth(0, 200);
    SG_Switch.setCell(1, 0, "Дата и час");
    SG_Switch.setColWidth(1, 120);
    SG_Switch.setCell(0, SummerRow, "На летнее время");
    SG_Switch.setCell(0, SummerRow + 1, "На зимнее время");
    SG_Switch.setHint("ДД.ММ ЧЧ, пусто: не переводить");
    SG_Switch.setEditable(true);
    SG_Switch.OnSetEditText = [this](int col, int row) { editSwitch(col, row); };
    Show();
}

std::string TScheduleEditor::TimeText(TDateTime time) {
    // Zero stands for no poll, and editSchedule writes zero for a blank cell, so a blank cell
    // stays blank after a redraw.
    if (time == 0) return {};
    if (time < 0) return "??:??";
    return TimeOfDayText(time);
}

std::string TScheduleEditor::SwitchText(TDateTime date) {
    if (date == 0) return {};
    // Year and minutes are dropped: a date of 28 March at 02:00 shows as "28.03 02".
    const DateTimeFields f = DecodeDateTime(date);
    return TwoDigits(f.day) + "." + TwoDigits(f.month) + " " + TwoDigits(f.hour);
}

std::optional<TDateTime> TScheduleEditor::ParseSwitch(std::string_view text) {
    const std::string typed = trimBlanks(text);
    if (typed.empty()) return TDateTime{0};
    DateTimeFields f;
    f.year = SwitchYear;
    char end = 0;
    // The trailing %c converts only when text follows the hour, so "28.03 02x" yields four
    // conversions and is refused; day and month are not range-checked here.
    if (std::sscanf(typed.c_str(), "%2d.%2d %2d%c", &f.day, &f.month, &f.hour, &end) != 3 ||
        f.hour < 0 || f.hour > 23)
        return std::nullopt;
    return EncodeDateTime(f);
}

// Any row other than SummerRow yields the winter date, so callers must check the row first, as
// editSwitch does.
TDateTime& TScheduleEditor::switchDate(int row) const {
    TZereda44102Eprom& c = bar_.Configuration();
    return row == SummerRow ? c.SummerSwitch : c.WinterSwitch;
}

void TScheduleEditor::Show() {
    const TZereda44102Eprom& c = bar_.Configuration();
    for (std::size_t i = 0; i < c.Schedule.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SG_Schedule.setCell(TimeColumn, row, TimeText(c.Schedule[i]));
        SG_Schedule.setCell(MarkColumn, row, c.ScheduleMarks[i] ? "1" : "");
    }
    for (int row : {SummerRow, SummerRow + 1})
        SG_Switch.setCell(1, row, SwitchText(switchDate(row)));
}

void TScheduleEditor::editSchedule(int col, int row) {
    TZereda44102Eprom& c = bar_.Configuration();
    if (row < 1 || row > static_cast<int>(c.Schedule.size())) return;
    const auto i = static_cast<std::size_t>(row - 1);
    const std::string typed = trimBlanks(SG_Schedule.Cells(col, row));
    bool stored = true;
    if (col == TimeColumn) {
        const auto time = ParseTimeOfDay(typed);
        // A blank cell is tested before the parse result because ParseTimeOfDay refuses empty
        // text.
        if (typed.empty())
            c.Schedule[i] = 0;
        else if (!time)
            stored = false;
        else
            c.Schedule[i] = c.ScheduleTime(time->Hour, time->Minute);
    } else if (col == MarkColumn) {
        // Empty or "0" clears the mark and "1" sets it; any other text leaves the mark unchanged.
        stored = typed.empty() || typed == "0" || typed == "1";
        if (stored) c.ScheduleMarks[i] = typed == "1";
    }
    bar_.StatusLine.setSimpleText(
        stored ? std::string()
               : "Расписание, строка " + std::to_string(row) + ": \"" + typed + "\" — " +
                     (col == TimeColumn ? "нужно время ЧЧ:ММ" : "нужна отметка 1 или 0"));
    // Redrawing replaces refused text with the stored value: typing "25:00" in row 4 restores its
    // old time, and the status line names row 4.
    Show();
    if (stored && OnEdit) OnEdit();
}

void TScheduleEditor::editSwitch(int col, int row) {
    if (col != 1 || (row != SummerRow && row != SummerRow + 1)) return;
    const std::string typed = SG_Switch.Cells(col, row);
    const auto date = ParseSwitch(typed);
    if (date) switchDate(row) = *date;
    bar_.StatusLine.setSimpleText(date ? std::string()
                                       : SG_Switch.Cells(0, row) + ": \"" + typed +
                                             "\" — нужна дата ДД.ММ ЧЧ");
    Show();
    if (date && OnEdit) OnEdit();
}

}  // namespace voz
