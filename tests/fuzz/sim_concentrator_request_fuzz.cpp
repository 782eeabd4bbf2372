// Any bytes on the simulated concentrator's line, in any chunks: the scanner and the
// concentrator's behaviour never crash, and every answer is a body it can frame.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sim/concentrator_behaviour.h"
#include "sim/simulated_concentrator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    voz::sim::ConcentratorConfig config;
    config.deviceId = 255;
    config.ram.resize(1024);
    config.flash.resize(1024);
    config.eprom.resize(1024);
    voz::sim::ConcentratorBehaviour behaviour(config);
    voz::sim::RequestScanner scanner;
    for (std::size_t pos = 0; pos < input.size();) {
        const std::size_t chunk = 1 + (pos + (size > 0 ? data[0] : 0)) % 11;
        scanner.put(voz::Bytes(input.substr(pos, chunk)));
        pos += chunk;
        while (auto request = scanner.next()) {
            const auto answer = behaviour.answer(request->body, 1700000000000);
            if (answer && answer->size() < 3) std::abort();
        }
    }
    return 0;
}
