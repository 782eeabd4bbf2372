#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The check values of the concentrator and meter frames. All take bytes as a
// std::string_view (voz::Bytes converts) and keep no state. Used by the terminal's test frames
// and checksum report, and by the concentrator and meter devices.
namespace voz {

// 8-bit sum of `pairCount` hexadecimal digit pairs read from the start of `text` (pair i is the
// characters 2i and 2i+1). A pair that is not two hex digits (either case), or that runs past the
// end of the text, counts 0. A count of 0 gives 0.
std::uint8_t ZeredaAsciiSum(std::string_view text, std::size_t pairCount);

// 0xFF XOR every byte: the complement of the XOR of all bytes. Empty input gives 0xFF.
std::uint8_t ZeredaBinCheck(std::string_view bytes);

// CRC-16/MODBUS (reflected polynomial 0xA001, initial 0xFFFF, no final XOR); check value over
// "123456789" is 0x4B37. Frames carry it low byte first.
std::uint16_t Crc16Modbus(std::string_view bytes);

// 8-bit sum of all bytes as two upper-case hex characters. The length counts modulo 65536
// (a multiple of 65536 bytes sums nothing), as the meter software does.
std::string PscSum(std::string_view bytes);

// Sum of all bytes but the first and the last, low seven bits; fewer than three bytes give 0.
std::uint8_t Ce68Sum7(std::string_view bytes);

}  // namespace voz
