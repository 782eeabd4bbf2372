#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/string_grid.h"
#include "concentrator/connection_bar.h"

namespace voz {

// The poll schedule (120 times of day, each with its mark) and the daylight-saving switch
// dates. A time is "ЧЧ:ММ", an empty cell no poll; a switch date is "ДД.ММ ЧЧ", empty for none.
class TScheduleEditor {
  public:
    explicit TScheduleEditor(TConnectionBar& bar);

    StringGrid SG_Schedule;  // "№", "Время", "Отметка"
    StringGrid SG_Switch;    // "Перевод часов", "Дата и час"

    void Show();
    std::function<void()> OnEdit;

    // A schedule time's text: empty for none, "??:??" for one that is no time of day.
    static std::string TimeText(TDateTime time);
    // A switch date's text, empty for none.
    static std::string SwitchText(TDateTime date);
    static std::optional<TDateTime> ParseSwitch(std::string_view text);

  private:
    void editSchedule(int col, int row);
    void editSwitch(int col, int row);
    TDateTime& switchDate(int row) const;

    TConnectionBar& bar_;
};

}  // namespace voz
