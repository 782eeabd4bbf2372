/*
 * Builds the refusals used when a configuration value does not fit: each joins what is refused to
 * its reason and passes it through RefusedValue, and CheckRange refuses only outside the inclusive
 * bounds.
 */
#include "adapters/field_range.h"

#include <string>

#include "adapters/config_field.h"

namespace voz {

TResultCode Refused(std::string_view what, std::string_view reason) {
    return RefusedValue(std::string(what) + ": " + std::string(reason));
}

TResultCode OutOfRange(std::string_view what, long long value, long long min, long long max) {
    return Refused(what, "значение " + std::to_string(value) + " вне диапазона " +
                             std::to_string(min) + ".." + std::to_string(max));
}

TResultCode CheckRange(std::string_view what, long long value, long long min, long long max) {
    return value < min || value > max ? OutOfRange(what, value, min, max) : results::Ok;
}

}  // namespace voz
