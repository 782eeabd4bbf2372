/*
 * Parses numbers typed into fields and formats fractions. The integer reader accepts decimal or
 * hexadecimal input and builds the value in 64 bits, checking it against a limit after every
 * digit. The fraction reader normalizes the text and then hands it to std::from_chars. Both throw
 * ConversionError with the text the user sees.
 */
#include "base/number_text.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace voz {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void failInteger(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void failFloat(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is at least any base, so a non-digit fails the check in StrToInt.
    return 99;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    // The sign comes before any "$" or "0x", so "-$10" is accepted.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Fails on empty, blank-only or sign- or prefix-only text; trailing blanks are not skipped, so
    // "12 " fails at the blank.
    if (i == text.size()) failInteger(text);
    // Hexadecimal covers the full 32 bits; decimal stops at the signed limits.
    const std::uint64_t limit =
        base == 16
            ? 0xFFFFFFFFull
            : static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + negative;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base) failInteger(text);
        value = value * base + digit;
        // The check after each digit keeps value at most 0xFFFFFFFF before the next
        // multiplication, so the 64-bit arithmetic cannot overflow.
        if (value > limit) failInteger(text);
    }
    const auto bits = static_cast<std::uint32_t>(value);
    // The negation is done in unsigned arithmetic: "-2147483648" gives bits 0x80000000, which is
    // INT32_MIN; "$FFFFFFFF" gives -1; "-$1" also gives -1.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

// Only ConversionError becomes the fallback.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    try {
        return StrToInt(text);
    } catch (const ConversionError&) {
        return fallback;
    }
}

double StrToFloat(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string plain(text.substr(begin, end - begin));
    for (char& c : plain) {
        // A comma becomes a point, so "1,5" reads 1.5.
        if (c == ',') c = '.';
        // Only plain decimal notation: no "inf", "nan" or hexadecimal floats.
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '-' &&
            c != 'e' && c != 'E')
            failFloat(text);
    }
    // from_chars ignores the C locale, which a GUI toolkit may have switched.
    const char* first = plain.data();
    const char* last = first + plain.size();
    // from_chars does not accept a leading '+', so one '+' is skipped here; "+-1" is rejected
    // because from_chars would otherwise accept the "-1" that remains.
    if (first != last && *first == '+' && ++first != last && *first == '-') failFloat(text);
    double value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Fails on nothing left after the sign, on a value out of range such as "1e400", and on text
    // after the number such as "1.2.3" or "1e".
    if (first == last || error != std::errc() || stop != last) failFloat(text);
    return value;
}

std::string FloatToStrF(double value, int decimals) {
    char buffer[400];  // room for the largest double in fixed notation
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars rounds to the requested number of digits, so FloatToStrF(3.14159, 2) gives "3.14".
    return std::string(buffer, result.ptr);
}

}  // namespace voz
