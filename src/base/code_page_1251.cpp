/*
 * Converts between code page 1251 bytes and UTF-8 by way of Unicode code points. Decoding maps
 * each byte to a code point (ASCII unchanged, 0x80 to 0xBF through kHigh, 0xC0 to 0xFF by offset)
 * and encodes it in one to three UTF-8 bytes. Encoding parses each UTF-8 sequence into a code
 * point and searches back for its byte. The exact variant runs both directions and compares the
 * result with the input.
 */
#include "base/code_page_1251.h"

#include <array>
#include <cstdint>

namespace voz {

namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char32_t codePoint(std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return kHigh[byte - 0x80];
    // Bytes 0xC0 to 0xFF follow in order, so 0xC1 gives 0x0410 + 1 = U+0411.
    return 0x0410 + (byte - 0xC0);
}

// Only one- to three-byte forms are needed because every value codePoint returns is below U+10000;
// U+0410 becomes 0xD0 0x90.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char toByte(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    // Code points outside ASCII and U+0410..U+044F are found by a linear search of kHigh, whose
    // index gives the byte.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) appendUtf8(out, codePoint(static_cast<std::uint8_t>(b)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The number of continuation bytes the lead byte announces; a stray continuation byte
        // (0x80 to 0xBF) gives -1.
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        // A sequence cut short by the end of the text costs one '?' for its lead byte; its
        // remaining bytes are then read as stray bytes and become '?' too.
        if (extra < 0 || i + extra >= text.size()) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits (0x1F, 0x0F or 0x07); for 0xD0 0x90, c starts at
        // 0x10 and becomes (0x10 << 6) | 0x10 = 0x410.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Only the lead byte is consumed, so the bytes after it are parsed afresh.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += toByte(c);
        i += extra + 1;
    }
    return out;
}

std::optional<std::string> Utf8ToCp1251Exact(std::string_view text) {
    std::string bytes = Utf8ToCp1251(text);
    // Any character replaced by '?' fails to read back as the input, while a '?' typed in the text
    // round-trips unchanged.
    if (Cp1251ToUtf8(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace voz
