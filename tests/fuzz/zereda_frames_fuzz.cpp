// Any received bytes: both concentrator framings find frames without crashing, and every body
// they find, sealed again (with and without compressed zero runs), opens to the same body.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "devices/zereda_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace voz::zereda;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const voz::Bytes& body : asciiFraming().open(input)) {
        if (body.empty() || asciiFraming().open(asciiFraming().seal(body)).front() != body)
            std::abort();
    }
    const EscapedFraming compressing(true);
    for (const voz::Bytes& body : escapedFraming().open(input)) {
        for (const Framing* framing : {static_cast<const Framing*>(&escapedFraming()),
                                       static_cast<const Framing*>(&compressing)}) {
            const auto again = escapedFraming().open(framing->seal(body));
            if (again.size() != 1 || again.front() != body) std::abort();
        }
    }
    return 0;
}
