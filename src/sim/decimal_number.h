#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace voz::sim {

inline std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A decimal number between optional blanks that fits T; empty otherwise.
template <typename T>
std::optional<T> parseDecimal(std::string_view s) {
    s = trimBlanks(s);
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace voz::sim
