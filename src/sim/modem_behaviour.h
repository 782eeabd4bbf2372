#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "sim/neighbour_topology.h"

namespace voz::sim {

// What a simulated radio modem is, and how its radio neighbourhood looks.
struct ModemConfig {
    std::uint8_t address = 1;  // own radio address: the first address of every path request
    Bytes version = "2.2.05";  // identify answers carry it from byte 4
    std::size_t memorySize = 65536;
    Bytes image;  // preloaded at address 0; the rest of the memory reads FF
    NeighbourTopology neighbours;
    std::map<std::uint8_t, std::vector<std::uint8_t>> storedRoutes;  // number -> relays, target
    std::optional<std::uint8_t> refuseCode;  // refuse every request with this code
};

// One answer payload and when it goes out, counted from the end of its request.
struct Reply {
    Bytes payload;
    std::uint32_t delayMs = 0;
    bool operator==(const Reply&) const = default;
};

// The modem's answers to request payloads, without any line: it keeps the memories of the
// local and remote modems, search mode and the current radio path.
//
// Every answer is: request bytes 0 and 1, the result code, request byte 2, then data.
class ModemBehaviour {
  public:
    explicit ModemBehaviour(ModemConfig config);

    // Answers to one request, in the order they are sent (none when an answer is lost on
    // the air).
    std::vector<Reply> answer(const Bytes& request);

    bool searchMode() const { return searchMode_; }
    const std::vector<std::uint8_t>& currentPath() const { return path_; }
    // The memory of the modem at a radio address, as far as it was ever touched.
    const Bytes& memory(std::uint8_t address);

  private:
    Bytes& nodeMemory(std::uint8_t address);
    Bytes configAnswer(std::uint8_t node, const Bytes& request);
    std::vector<Reply> relay(const Bytes& request);
    std::vector<Reply> openPath(const Bytes& request, std::vector<std::uint8_t> path);
    std::vector<Reply> setPath(const Bytes& request);
    std::vector<Reply> openChannel(const Bytes& request);

    ModemConfig config_;
    std::map<std::uint8_t, Bytes> memories_;
    bool searchMode_ = false;
    std::vector<std::uint8_t> path_;  // own address first; empty: no path set
};

}  // namespace voz::sim
