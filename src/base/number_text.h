#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace voz {

// A field's text that is not the number the handler needs. The message is the one the
// user sees; the action that read the field does not happen.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a 32-bit integer as typed into a field: optional leading blanks, an optional sign,
// then decimal digits or hexadecimal digits after "$" or "0x". Throws ConversionError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The same, with `fallback` for a text that is no integer.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

// Reads a decimal fraction ("." or "," as separator, optional exponent, surrounding blanks
// allowed). Throws ConversionError "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text);

// The decimal text of `value` with exactly `decimals` digits after the point.
std::string FloatToStrF(double value, int decimals);

}  // namespace voz
