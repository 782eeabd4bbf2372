#pragma once

#include <map>
#include <string>

#include "devices/zereda.h"

namespace voz::cli {

// The concentrator models by the names the options take ("4410.2", "4410.2RC").
const std::map<std::string, zereda::Model>& ConcentratorModels();

}  // namespace voz::cli
