/*
 * Formats and parses "ЧЧ:ММ" for the schedule and sender editors; parsing needs exactly two
 * numbers, because the trailing %c makes text such as "12:30x" give three conversions and fail,
 * and it checks hour 0–23 and minute 0–59.
 */
#include "concentrator/time_of_day_text.h"

#include <cstdio>

#include "base/trim.h"

namespace voz {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string TimeOfDayText(TDateTime time) {
    const DateTimeFields f = DecodeDateTime(time);
    return TwoDigits(f.hour) + ":" + TwoDigits(f.minute);
}

std::optional<THourMinute> ParseTimeOfDay(std::string_view text) {
    THourMinute t;
    char end = 0;
    const std::string typed = trimBlanks(text);
    if (std::sscanf(typed.c_str(), "%2d:%2d%c", &t.Hour, &t.Minute, &end) != 2 || t.Hour < 0 ||
        t.Hour > 23 || t.Minute < 0 || t.Minute > 59)
        return std::nullopt;
    return t;
}

}  // namespace voz
