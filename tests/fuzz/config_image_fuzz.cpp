// Any input loads without a crash, and an image written from what was loaded is stable:
// loading it and writing again gives the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/fe_root_section.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto root = voz::OpenRootSection(std::string_view(reinterpret_cast<const char*>(data), size));
    const voz::FESaveResult first = root->SaveToBytes();
    if (!first) {
        // Only the size can stop a loaded tree from being written: slots sharing one long
        // value load as many copies of it.
        if (first.error.find("does not fit") == std::string::npos) std::abort();
        return 0;
    }
    const voz::FESaveResult second = voz::OpenRootSection(first.image)->SaveToBytes();
    if (!second || second.image != first.image) std::abort();
    return 0;
}
