#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "adapters/image_checksum.h"
#include "adapters/value_codec.h"

namespace voz {

// A 4410.2 image of 00 bytes with some bytes set and both checksums made right.
inline std::string ValidImage(std::initializer_list<std::pair<std::size_t, int>> bytes) {
    std::string image(2 * 4480, '0');
    for (const auto& [at, value] : bytes) WriteHexValue(image, at, vcUnsigned, 1, value);
    WriteImageChecksum(image, 0, 255, 255);
    WriteImageChecksum(image, 256, 4095, 4352);
    return image;
}

inline int ImageByte(const std::string& image, std::size_t at) {
    return static_cast<int>(ReadHexValue(image, at, vcUnsigned, 1));
}

}  // namespace voz
