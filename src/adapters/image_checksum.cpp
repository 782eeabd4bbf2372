/*
 * Computes a one-byte image checksum as 255 minus ZeredaAsciiSum over Count units of the hex text
 * from byte From, and checks it against, or writes it into, the one-byte unsigned value at offset
 * At.
 */
#include "adapters/image_checksum.h"

#include "adapters/value_codec.h"
#include "base/checksums.h"

namespace voz {

std::uint8_t ImageChecksum(std::string_view Image, std::size_t From, std::size_t Count) {
    // A From at or past the end sums an empty text instead of reading out of range.
    const std::string_view range = 2 * From < Image.size() ? Image.substr(2 * From) : "";
    return static_cast<std::uint8_t>(255 - ZeredaAsciiSum(range, Count));
}

bool ImageChecksumHolds(std::string_view Image, std::size_t From, std::size_t Count,
                        std::size_t At) {
    return ReadHexValue(Image, At, vcUnsigned, 1) == ImageChecksum(Image, From, Count);
}

void WriteImageChecksum(std::string& Image, std::size_t From, std::size_t Count, std::size_t At) {
    WriteHexValue(Image, At, vcUnsigned, 1, ImageChecksum(Image, From, Count));
}

}  // namespace voz
