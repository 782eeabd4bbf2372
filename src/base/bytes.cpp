/*
 * Converts between bytes and hex text. toHex uses a table of upper-case digits, and fromHex pairs
 * digits into bytes with hexValue.
 */
#include "base/bytes.h"

namespace voz {

namespace {
constexpr char kDigits[] = "0123456789ABCDEF";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string toHex(std::string_view bytes, std::string_view separator) {
    std::string out;
    out.reserve(bytes.size() * (2 + separator.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) out += separator;
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::optional<Bytes> fromHex(std::string_view text) {
    Bytes out;
    int high = -1;
    for (char c : text) {
        if (isBlank(c)) {
            // A blank may separate bytes but not the two digits of one byte: "AB CD" gives two
            // bytes, while "A B" fails.
            if (high >= 0) return std::nullopt;  // a blank splits a byte
            continue;
        }
        const int v = hexValue(c);
        if (v < 0) return std::nullopt;
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>(high << 4 | v);
            high = -1;
        }
    }
    // A leftover digit means an odd count, so parsing fails. Empty or all-blank text gives empty
    // bytes, not a failure.
    if (high >= 0) return std::nullopt;
    return out;
}

}  // namespace voz
