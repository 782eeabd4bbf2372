#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace voz {

// Conversion between the UTF-8 of the user interface and the 8-bit code page 1251 of texts
// on the line. The undefined byte 0x98 maps to U+0098 so that every byte survives a round
// trip; characters 1251 lacks, and malformed UTF-8, become '?'.
std::string Cp1251ToUtf8(std::string_view bytes);
std::string Utf8ToCp1251(std::string_view text);
// The text in code page 1251 when every character has its byte there; none otherwise.
std::optional<std::string> Utf8ToCp1251Exact(std::string_view text);

}  // namespace voz
