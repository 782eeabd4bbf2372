#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/meter_behaviour.h"

namespace voz::cli {

// The transit channels by the names the command line uses: 0, 1, 2, main, aux.
const std::map<std::string, std::uint8_t>& TransitChannelCodes();

// The simulated meters behind the concentrator's channels from "[CHANNEL=]KIND" texts (KIND:
// echo, set4tm or psc, with the meters' default settings; without a channel, every channel).
// Later texts override earlier ones. Empty, with `error` set, on a text it cannot read.
std::optional<std::map<std::uint8_t, std::shared_ptr<sim::MeterBehaviour>>> ParseTransitMeters(
    const std::vector<std::string>& texts, std::string& error);

}  // namespace voz::cli
