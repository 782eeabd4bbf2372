// Any bytes on the line to the simulated modem: it never crashes, and every answer is a
// payload the tool's codec can carry, with the request's command echoed after a known code.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modem/protocol_ascii.h"
#include "sim/modem_behaviour.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    voz::sim::ModemConfig config;
    config.memorySize = 4096;
    config.neighbours = *voz::sim::NeighbourTopology::parse("1-2:40, 2-3, 3>4, 1-5", nullptr);
    config.storedRoutes[0] = {2, 3};
    config.storedRoutes[1] = {4};
    voz::sim::ModemBehaviour modem(config);
    voz::TProtocol_Ascii codec;
    for (std::uint8_t c : std::string_view(reinterpret_cast<const char*>(data), size)) {
        codec.PutByte(c);
        if (!(codec.RxState & voz::rx::Held)) continue;
        const voz::Bytes request = codec.TakeAnswer();
        for (const voz::sim::Reply& reply : modem.answer(request)) {
            if (reply.payload.size() < 4 || reply.payload.size() > 256) std::abort();
            if (voz::byteAt(reply.payload, 2) > 3) std::abort();
            if (reply.payload[3] != request[2] && voz::byteAt(request, 2) != 0xBF) std::abort();
        }
    }
    return 0;
}
