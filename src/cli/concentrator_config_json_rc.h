#pragma once

#include <vector>

#include "cli/concentrator_config_json.h"

namespace voz::cli {

// The fields of the 4410.2RC configuration: those of the 4410.2, then the bases, the program,
// the second line, the text block's own bytes, the sender and the watchdog.
std::vector<ConfigJsonField> Zereda44102RCJsonFields();

}  // namespace voz::cli
