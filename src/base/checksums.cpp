/*
 * Computes checksums over hex text or raw bytes: a byte sum of hex pairs, an XOR, CRC-16/MODBUS, a
 * hex-text byte sum and a 7-bit inner sum.
 */
#include "base/checksums.h"

#include "base/bytes.h"

namespace voz {

std::uint8_t ZeredaAsciiSum(std::string_view text, std::size_t pairCount) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < pairCount; ++i) {
        const std::size_t at = 2 * i;
        // A pair with a non-hex digit adds nothing. For example, "0102" with pairCount 2 gives 3.
        if (at + 1 >= text.size()) break;  // the remaining pairs count 0
        const int high = hexValue(text[at]);
        const int low = hexValue(text[at + 1]);
        if (high >= 0 && low >= 0) sum += static_cast<unsigned>(high * 16 + low);
    }
    return static_cast<std::uint8_t>(sum & 0xFF);
}

std::uint8_t ZeredaBinCheck(std::string_view bytes) {
    // An empty input gives 0xFF.
    std::uint8_t check = 0xFF;
    for (char c : bytes) check ^= static_cast<std::uint8_t>(c);
    return check;
}

// This is the reflected polynomial 0xA001 with an initial value of 0xFFFF and no final XOR, so
// "123456789" gives 0x4B37.
std::uint16_t Crc16Modbus(std::string_view bytes) {
    std::uint16_t crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

std::string PscSum(std::string_view bytes) {
    // Only the first size mod 65536 bytes are summed. The low byte of the sum is returned as two
    // hex digits.
    const std::size_t count = bytes.size() % 65536;
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<std::uint8_t>(bytes[i]);
    return toHex(std::string(1, static_cast<char>(sum & 0xFF)));
}

std::uint8_t Ce68Sum7(std::string_view bytes) {
    // The first and last bytes are left out, and fewer than 3 bytes give 0. For example, 68 50 40
    // 16 sums 0x90, which becomes 0x10 after keeping 7 bits.
    if (bytes.size() < 3) return 0;
    unsigned sum = 0;
    for (std::size_t i = 1; i + 1 < bytes.size(); ++i) sum += static_cast<std::uint8_t>(bytes[i]);
    return static_cast<std::uint8_t>(sum & 0x7F);
}

}  // namespace voz
