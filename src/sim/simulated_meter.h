#pragma once

#include <cstdint>
#include <memory>

#include "sim/answer_faults.h"
#include "sim/line_server.h"
#include "sim/meter_behaviour.h"

namespace voz::sim {

struct MeterLineOptions {
    // Garbage bytes sent before every answer.
    std::uint32_t noiseBytes = 0;
};

// A meter on the far side of a new pseudo-terminal. `log` gets one line per request and
// answer, on the server's thread.
class SimulatedMeter {
  public:
    // Throws std::system_error when no pseudo-terminal can be made.
    SimulatedMeter(std::unique_ptr<MeterBehaviour> meter, MeterLineOptions line,
                   FaultOptions faults, LineLog log = {});
    ~SimulatedMeter();
    SimulatedMeter(const SimulatedMeter&) = delete;
    SimulatedMeter& operator=(const SimulatedMeter&) = delete;

    const std::string& slavePath() const { return server_.slavePath(); }

  private:
    class Worker;

    std::unique_ptr<Worker> worker_;
    // Stopped first: the worker outlives every call of the server's thread.
    LineServer server_;
};

}  // namespace voz::sim
