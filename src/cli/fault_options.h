#pragma once

#include "sim/answer_faults.h"

namespace CLI {
class App;
}

namespace voz::cli {

// The fault options of a simulator: drops, corruption and delays, every Nth answer or at
// random, and the seed.
void AddFaultOptions(CLI::App& cmd, sim::FaultOptions& faults);

// A delay given alone applies to every answer.
void ApplyBareDelay(sim::FaultOptions& faults);

}  // namespace voz::cli
