#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace voz {

// A calendar date and time of day as the concentrator classes hold it: days since
// 1899-12-30 with the time of day as the fraction (the classic TDateTime). 0 means "no time".
using TDateTime = double;

struct DateTimeFields {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const DateTimeFields&, const DateTimeFields&) = default;
};

// Empty when a field is out of range (month 1..12, day within the month, hour 0..23, minute
// and second 0..59, millisecond 0..999, year 1..9999).
std::optional<TDateTime> EncodeDateTime(const DateTimeFields& fields);
// Rounded to the millisecond.
DateTimeFields DecodeDateTime(TDateTime value);

// "YYYY-MM-DD HH:MM:SS" (milliseconds dropped).
std::string FormatDateTime(TDateTime value);
// Reads "YYYY-MM-DD HH:MM:SS" (also with a 'T' between date and time); empty otherwise.
std::optional<TDateTime> ParseDateTime(std::string_view text);

// The computer's local time now.
TDateTime NowDateTime();

inline constexpr double MsPerDay = 86400000.0;

// A time of day as the fraction of a day it is.
inline constexpr TDateTime TimeOfDay(int hour, int minute) {
    return (60.0 * hour + minute) / 1440.0;
}

}  // namespace voz
