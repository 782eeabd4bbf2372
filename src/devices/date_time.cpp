/*
 * Converts between calendar fields and TDateTime day counts, formats and parses the fixed text
 * form, and reads the local clock. Encoding validates the fields, counts days with daysFromCivil
 * and adds the time of day as a fraction. Decoding rounds to whole milliseconds, splits off the
 * day and runs civilFromDays. Parsing and the clock reading both finish through EncodeDateTime, so
 * they share its range checks.
 */
#include "devices/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace voz {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years count from March, so the leap day falls at the end of a year; January and February
    // belong to the year before.
    y -= m <= 2;
    // Floor division into 400-year eras, which also holds for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant shifts the March-based count so that 1970-01-01 is day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t EpochOffsetDays = -25569;

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

std::optional<TDateTime> EncodeDateTime(const DateTimeFields& f) {
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > daysInMonth(f.year, f.month) || f.hour < 0 || f.hour > 23 || f.minute < 0 ||
        f.minute > 59 || f.second < 0 || f.second > 59 || f.millisecond < 0 || f.millisecond > 999)
        return std::nullopt;
    // For 1970-01-01, daysFromCivil gives 0, and subtracting the negative offset gives 25569.
    const double days = static_cast<double>(
        daysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day)) -
        EpochOffsetDays);
    const double ms = ((f.hour * 60.0 + f.minute) * 60.0 + f.second) * 1000.0 + f.millisecond;
    // For 12:00, ms is 43200000, which adds 0.5 to the day count.
    return days + ms / MsPerDay;
}

DateTimeFields DecodeDateTime(TDateTime value) {
    const auto totalMs = static_cast<std::int64_t>(std::llround(value * MsPerDay));
    std::int64_t dayNo = totalMs / 86400000;
    std::int64_t msOfDay = totalMs % 86400000;
    // Makes the day a floor. For -0.25, totalMs is -21600000, so dayNo becomes -1 and msOfDay
    // 64800000, which decodes as 18:00 on 1899-12-29.
    if (msOfDay < 0) {
        msOfDay += 86400000;
        --dayNo;
    }
    DateTimeFields f;
    civilFromDays(dayNo + EpochOffsetDays, f.year, f.month, f.day);
    f.millisecond = static_cast<int>(msOfDay % 1000);
    f.second = static_cast<int>(msOfDay / 1000 % 60);
    f.minute = static_cast<int>(msOfDay / 60000 % 60);
    f.hour = static_cast<int>(msOfDay / 3600000);
    return f;
}

std::string FormatDateTime(TDateTime value) {
    const DateTimeFields f = DecodeDateTime(value);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day,
                  f.hour, f.minute, f.second);
    return text;
}

std::optional<TDateTime> ParseDateTime(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Reads a fixed number of decimal digits; a sign or any other character fails.
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    DateTimeFields f;
    if (!num(0, 4, f.year) || !num(5, 2, f.month) || !num(8, 2, f.day) || !num(11, 2, f.hour) ||
        !num(14, 2, f.minute) || !num(17, 2, f.second))
        return std::nullopt;
    // Range checks happen in EncodeDateTime, so a well-formed but impossible day, such as the 30th
    // of month 2, gives none.
    return EncodeDateTime(f);
}

TDateTime NowDateTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    DateTimeFields f{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     std::min(local.tm_sec, 59),
                     ms};
    // Falls back to 0, the no-time value, if encoding still fails.
    return EncodeDateTime(f).value_or(0.0);
}

}  // namespace voz
