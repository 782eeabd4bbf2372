// Any text given as neighbour links or a stored route: parsing never crashes.
#include <cstdint>
#include <string_view>

#include "sim/neighbour_topology.h"
#include "sim/stored_route.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto topology = voz::sim::NeighbourTopology::parse(text, &error))
        (void)voz::sim::tracePath(*topology, {1, 2, 3});
    (void)voz::sim::parseStoredRoute(text);
    return 0;
}
