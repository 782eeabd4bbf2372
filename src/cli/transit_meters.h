#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/meter_behaviour.h"

namespace voz::cli {

// The simulated meters behind the concentrator's channels from "[CHANNEL=]KIND" texts (KIND:
// echo, set4tm or psc, with the meters' default settings; without a channel, every channel).
// Later texts override earlier ones. Empty, with `error` set, on a text it cannot read.
std::optional<std::map<std::uint8_t, std::shared_ptr<sim::MeterBehaviour>>> ParseTransitMeters(
    const std::vector<std::string>& texts, std::string& error);

}  // namespace voz::cli
