#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace voz::sim {

// Which radio addresses hear which, and how long a frame takes on each such hop.
//
// Text form: links separated by commas (blanks allowed), each
//   A-B[:MS]  A and B hear each other, MS one way in each direction
//   A>B[:MS]  only B hears A
// with addresses 0..255 and MS the one-way transit time in milliseconds (default 50).
// Example: "1-2:40, 1-3, 3>4:120".
class NeighbourTopology {
  public:
    static constexpr std::uint32_t DefaultHopMs = 50;

    // Empty on a malformed text; `error` then says what is wrong.
    static std::optional<NeighbourTopology> parse(std::string_view text, std::string* error);

    // Lets `to` hear `from`, a frame taking `ms` on the way.
    void addLink(std::uint8_t from, std::uint8_t to, std::uint32_t ms);
    // The transit time when `to` hears `from`; empty when it does not.
    std::optional<std::uint32_t> hopMs(std::uint8_t from, std::uint8_t to) const;

  private:
    std::map<std::pair<std::uint8_t, std::uint8_t>, std::uint32_t> hops_;
};

// The outcome of sending a frame along a radio path (own address first) and back.
struct PathOutcome {
    enum class Kind {
        Answered,     // every hop heard both ways
        Unreachable,  // a hop is not heard on the way out; the local modem refuses
        Silent,       // the far end got the frame but its answer cannot come back
    };
    Kind kind;
    std::uint32_t ms;  // answered: the round trip; unreachable: the way out until the break
};

PathOutcome tracePath(const NeighbourTopology& topology, const std::vector<std::uint8_t>& path);

}  // namespace voz::sim
