// Any bytes as a configuration file's contents, as an image text and as the bytes of an image
// whose checksums hold: reading never crashes, and a configuration read from an image builds
// into an image of the model's size whose checksums hold and that reads again, or is refused
// with a reason and no image.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "adapters/image_checksum.h"
#include "adapters/zereda44102_eprom.h"
#include "base/bytes.h"
#include "devices/configuration_file.h"

namespace {

void parseAndRebuild(std::string_view text) {
    voz::TZereda44102Eprom e;
    e.ParseImage(text);
    std::string image;
    const voz::TResultCode built = e.BuildImage(image);
    if (!built.ok()) {
        if (built.Text.empty() || !image.empty()) std::abort();
        return;
    }
    if (image.size() != 2 * static_cast<std::size_t>(e.GetImageSize())) std::abort();
    if (!voz::ImageChecksumHolds(image, 0, 255, 255)) std::abort();
    if (!voz::ImageChecksumHolds(image, 256, 4095, 4352)) std::abort();
    voz::TZereda44102Eprom again;
    if (!again.ParseImage(image).ok()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    parseAndRebuild(bytes);
    if (const auto image = voz::ConfigurationImageOfFile(bytes)) parseAndRebuild(*image);
    // The bytes as an image whose checksums hold, so that every field is read.
    std::string image = voz::toHex(bytes);
    image.resize(std::max<std::size_t>(image.size(), 2 * 4480), '0');
    voz::WriteImageChecksum(image, 0, 255, 255);
    voz::WriteImageChecksum(image, 256, 4095, 4352);
    parseAndRebuild(image);
    return 0;
}
