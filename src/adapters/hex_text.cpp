/*
 * Converts between raw bytes and the hex text concentrator data uses, and edits digit strings:
 * byte-order reversal, zero trimming, padding and ten's complement. Positions differ by helper:
 * HexToBytes takes a 1-based character position, BytesToHex a 0-based character position, and
 * HexBytesAt and WriteHexBytes a 0-based byte index.
 */
#include "adapters/hex_text.h"

#include <algorithm>
#include <cctype>

#include "base/oem_code_page.h"

namespace voz {

namespace {

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}

// The byte at hex-text byte index i, or -1 when either digit is not hex.
int hexByteAt(std::string_view text, std::size_t i) {
    // Callers must keep 2i+1 inside the text; nothing is bounds-checked here.
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    return high < 0 || low < 0 ? -1 : high << 4 | low;
}

}  // namespace

std::string SwapHexBytes(std::string_view text, int n) {
    if (n <= 0 || text.size() < 2 * static_cast<std::size_t>(n)) return {};
    std::string out;
    out.reserve(2 * static_cast<std::size_t>(n));
    // E.g. "A1B2C3" with n = 3 gives "C3B2A1"; characters past 2n are dropped.
    for (int i = n - 1; i >= 0; --i) out.append(text.substr(2 * static_cast<std::size_t>(i), 2));
    return out;
}

std::string TrimZeros(std::string_view text, TrimSide side) {
    if (text.empty()) return {};
    std::size_t begin = 0, end = text.size();
    if (side != TrimSide::Trailing) {
        while (end - begin > 1 && text[begin] == '0') ++begin;
    }
    if (side != TrimSide::Leading) {
        while (end - begin > 1 && text[end - 1] == '0') --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string TensComplement(std::string_view text, int n) {
    if (n <= 0) return {};
    std::string digits = PadDigits(text, n, true);
    for (char& c : digits) {
        if (!isDecimal(c)) c = '0';
    }
    // Reversed to most significant byte first, so scanning from the right runs from the least
    // significant digit; e.g. n = 2, "2301" becomes "0123", complements to "9877" (10000 - 123)
    // and returns as "7798".
    std::string msbFirst = SwapHexBytes(digits, n);
    bool nonzeroSeen = false;
    // Zeros up to the first nonzero digit stay 0, that digit becomes 10 - d and every later one 9
    // - d, so m = 0 stays all zeros.
    for (auto it = msbFirst.rbegin(); it != msbFirst.rend(); ++it) {
        const int d = *it - '0';
        if (nonzeroSeen) {
            *it = static_cast<char>('0' + 9 - d);
        } else if (d != 0) {
            *it = static_cast<char>('0' + 10 - d);
            nonzeroSeen = true;
        }
    }
    return SwapHexBytes(msbFirst, n);
}

std::string PadDigits(std::string_view text, int n, bool leftAligned) {
    if (n <= 0) return {};
    const std::size_t width = 2 * static_cast<std::size_t>(n);
    const std::size_t kept = std::min(text.size(), width);
    std::string out(width, '0');
    // E.g. "ABC" with n = 2 gives "ABC0" left-aligned and "0ABC" right-aligned.
    out.replace(leftAligned ? 0 : width - kept, kept, text.substr(0, kept));
    return out;
}

bool BytesToHex(std::string_view data, std::size_t pos, std::string& buffer) {
    // The checks are ordered so the size_t subtraction cannot wrap: a pos past the end or too
    // little room both refuse.
    if (pos > buffer.size() || buffer.size() - pos < 2 * data.size()) return false;
    buffer.replace(pos, 2 * data.size(), toHex(data));
    return true;
}

Bytes HexToBytes(std::string_view text, std::size_t pos, std::size_t n) {
    // pos is 1-based, so pos 0 is refused, and pos 1 with n = 2 reads characters 0..3.
    if (pos < 1 || pos - 1 > text.size() || text.size() - (pos - 1) < 2 * n) return {};
    const std::string_view pairs = text.substr(pos - 1, 2 * n);
    Bytes out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int byte = hexByteAt(pairs, i);
        if (byte < 0) return {};
        out += static_cast<char>(byte);
    }
    return out;
}

std::string TextToHex(std::string_view text, TextPage page) {
    return toHex(page == TextPage::Oem ? CharToOem(text) : std::string(text));
}

std::string HexToText(std::string_view buffer, std::size_t count, TextPage page) {
    std::string out;
    // Stops at the first pair not wholly inside the buffer.
    for (std::size_t i = 0; i < count && 2 * i + 1 < buffer.size(); ++i) {
        const int byte = hexByteAt(buffer, i);
        if (byte < 0) break;
        out += static_cast<char>(byte);
    }
    return page == TextPage::Oem ? OemToChar(out) : out;
}

std::string HexBytesAt(std::string_view text, std::size_t pos, std::size_t n) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out(2 * n, '0');
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = pos + k;
        // A byte past the text, or an invalid pair, keeps the "00" the output was filled with.
        if (2 * i + 1 >= text.size()) break;
        const int byte = hexByteAt(text, i);
        if (byte < 0) continue;
        out[2 * k] = digits[byte >> 4];
        out[2 * k + 1] = digits[byte & 0x0F];
    }
    return out;
}

bool IsHexBytes(std::string_view text) {
    return text.size() % 2 == 0 &&
           std::all_of(text.begin(), text.end(), [](char c) { return hexValue(c) >= 0; });
}

bool WriteHexBytes(std::string& buffer, std::size_t pos, std::string_view hex) {
    // pos counts bytes, so it may be at most half the buffer length, and the hex must fit from
    // character 2·pos.
    if (!IsHexBytes(hex) || pos > buffer.size() / 2 || buffer.size() - 2 * pos < hex.size())
        return false;
    std::transform(
        hex.begin(), hex.end(), buffer.begin() + static_cast<std::ptrdiff_t>(2 * pos),
        [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return true;
}

}  // namespace voz
