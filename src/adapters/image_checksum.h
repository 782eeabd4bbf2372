#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "devices/result_code.h"

namespace voz {

// What a wrong checksum of the configuration header and of the descriptor area report.
inline const TResultCode ConfigChecksumError{1, "Неверная контрольная сумма конфигурации"};
inline const TResultCode ConfigChecksum2Error{1, "Неверная контрольная сумма конфигурации!"};

// A checksum byte of a configuration image: 255 minus the 8-bit sum of the bytes it covers.
std::uint8_t ImageChecksum(std::string_view Image, std::size_t From, std::size_t Count);

// Whether the byte at `At` holds the checksum of its range.
bool ImageChecksumHolds(std::string_view Image, std::size_t From, std::size_t Count,
                        std::size_t At);

// Writes the checksum of the range at `At`.
void WriteImageChecksum(std::string& Image, std::size_t From, std::size_t Count, std::size_t At);

}  // namespace voz
