#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace voz {

// Raw bytes (frames, images, 1251-encoded text) travel as std::string.
using Bytes = std::string;

// The value of one hex digit of either case, or -1.
int hexValue(char c);

// Upper-case hex, two digits a byte, with an optional separator between bytes.
std::string toHex(std::string_view bytes, std::string_view separator = {});

// Parses hex digits of either case; blanks between bytes are allowed. Empty on odd
// digit counts or any other character.
std::optional<Bytes> fromHex(std::string_view text);

inline std::uint8_t byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

}  // namespace voz
