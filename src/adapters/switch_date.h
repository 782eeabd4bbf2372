#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "devices/date_time.h"

namespace voz {

// A daylight-saving switch date in a configuration image: month, day and hour, one BCD byte
// each, at byte `At`. The year is not stored; dates read back in 1999.

// 0 (no switch) when the bytes are no valid date and hour.
TDateTime ReadSwitchDate(std::string_view Image, std::size_t At);

// A date of 0 is written as month 13, day 13, hour 13. False, with the image untouched, when
// the field lies outside the image.
bool WriteSwitchDate(std::string& Image, std::size_t At, TDateTime Date);

}  // namespace voz
