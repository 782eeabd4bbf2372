#pragma once

#include <string_view>

#include "devices/result_code.h"

namespace voz {

// Building a configuration image refuses a value its field cannot hold instead of writing
// another one: the refusal names the value and what the field accepts.

// A refusal (RefusedValue) for "<what>: значение <value> вне диапазона <min>..<max>".
TResultCode OutOfRange(std::string_view what, long long value, long long min, long long max);

// Ok when min <= value <= max, otherwise OutOfRange.
TResultCode CheckRange(std::string_view what, long long value, long long min, long long max);

// A refusal (RefusedValue) for "<what>: <reason>".
TResultCode Refused(std::string_view what, std::string_view reason);

}  // namespace voz
