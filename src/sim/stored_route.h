#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace voz::sim {

// A route stored in the modem, written "N=A,B,...": route number N (0..255) leads through
// the relays A, ... to the last address. Empty when malformed.
std::optional<std::pair<std::uint8_t, std::vector<std::uint8_t>>> parseStoredRoute(
    std::string_view text);

}  // namespace voz::sim
