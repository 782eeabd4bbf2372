#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "sim/answer_faults.h"
#include "sim/concentrator_behaviour.h"
#include "sim/line_server.h"
#include "sim/request_scanner.h"

namespace voz::sim {

struct ConcentratorLineOptions {
    // Garbage bytes sent before every answer.
    std::uint32_t noiseBytes = 0;
    // Time from the end of a request to its answer.
    std::uint32_t answerDelayMs = 0;
    // When set, each answer is held back for the time its request and itself take on a line
    // at this speed (10 bits a byte), as if the pseudo-terminal were a real line.
    std::uint32_t paceBaud = 0;
    // Where each memory is written back after a change (ram.bin, flash.bin, eprom.bin); none
    // when empty.
    std::string dumpFolder;
};

// A concentrator on the far side of a new pseudo-terminal. Its thread reads requests and
// answers in the framing of each request; the destructor stops it. `log` gets one line per
// request and answer, on that thread.
class SimulatedConcentrator {
  public:
    // Throws std::system_error when no pseudo-terminal can be made.
    SimulatedConcentrator(ConcentratorConfig config, ConcentratorLineOptions line,
                          FaultOptions faults, std::function<void(const std::string&)> log = {});
    ~SimulatedConcentrator();
    SimulatedConcentrator(const SimulatedConcentrator&) = delete;
    SimulatedConcentrator& operator=(const SimulatedConcentrator&) = delete;

    const std::string& slavePath() const { return server_.slavePath(); }

  private:
    class Worker;

    std::unique_ptr<Worker> worker_;
    // Stopped first: the worker outlives every call of the server's thread.
    LineServer server_;
};

// A frame that no receiver accepts: its check no longer fits.
Bytes CorruptConcentratorFrame(Bytes frame, bool escaped);

}  // namespace voz::sim
