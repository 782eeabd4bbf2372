#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "modem/modem_configuration.h"

namespace voz::cli {

// The modem configuration one value per key, in the window's order. Numbers are numbers,
// switches booleans, choices without a selection null.
nlohmann::ordered_json configurationFields(const ModemConfiguration& configuration);

// Sets one field as the window would. Throws std::invalid_argument with the reason for an
// unknown key or a value the field does not take; the configuration is then unchanged.
void setConfigurationField(ModemConfiguration& configuration, std::string_view key,
                           std::string_view value);

// Every key, in display order.
std::vector<std::string> configurationFieldKeys();

}  // namespace voz::cli
