#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devices/date_time.h"

namespace voz {

struct THourMinute {
    int Hour = 0;
    int Minute = 0;
};

// "ЧЧ:ММ" of a date-time's time of day.
std::string TimeOfDayText(TDateTime time);
// A valid "ЧЧ:ММ"; blanks around it allowed.
std::optional<THourMinute> ParseTimeOfDay(std::string_view text);
// Two digits with a leading zero: "07".
std::string TwoDigits(int value);

}  // namespace voz
