// Any bytes as a radio-channel configuration image, as they are and as an image whose checksums
// hold: reading never crashes; what is read builds, or is refused with a reason and no image;
// a built image reads back and builds the same image again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "adapters/image_checksum.h"
#include "adapters/value_codec.h"
#include "adapters/zereda44102rc_eprom.h"
#include "base/bytes.h"

namespace {

using voz::TZereda44102RCEprom;

void parseAndRebuild(std::string_view text) {
    TZereda44102RCEprom e;
    e.ParseImage(text);
    std::string image;
    const voz::TResultCode built = e.BuildImage(image);
    if (!built.ok()) {
        if (built.Text.empty() || !image.empty()) std::abort();
        return;
    }
    TZereda44102RCEprom again;
    if (!again.ParseImage(image).ok()) std::abort();
    std::string rebuilt;
    if (!again.BuildImage(rebuilt).ok() || rebuilt != image) std::abort();
}

// Checksums 1, 2 and 3 and those of the base descriptors made right, so that every part is read.
std::string sealed(std::string image) {
    image.resize(std::max<std::size_t>(image.size(), 2 * 768), '0');
    for (std::size_t b = 0; b < 8; ++b)
        voz::WriteImageChecksum(image, 256 + 48 * b, 47, 303 + 48 * b);
    voz::WriteImageChecksum(image, 256, 431, 687);
    const auto count = static_cast<std::size_t>(voz::ReadHexValue(image, 14, voz::vcUnsigned, 1));
    image.resize(std::max(image.size(), 2 * (769 + 32 * count)), '0');
    voz::WriteImageChecksum(image, 768, 32 * count, 768 + 32 * count);
    voz::WriteImageChecksum(image, 0, 255, 255);
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > TZereda44102RCEprom::ImageSize) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    parseAndRebuild(bytes);
    parseAndRebuild(sealed(voz::toHex(bytes)));
    return 0;
}
