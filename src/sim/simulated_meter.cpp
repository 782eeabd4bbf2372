/*
 * Runs a meter behaviour behind the line server. Each chunk is appended to a buffer; the behaviour
 * cuts complete requests from it and answers them. Each answer goes through fault scheduling with
 * noise in front. Unlike the concentrator, answers are due at the chunk's arrival time, with no
 * delay or pacing.
 */
#include "sim/simulated_meter.h"

namespace voz::sim {

class SimulatedMeter::Worker {
  public:
    Worker(std::unique_ptr<MeterBehaviour> meter, MeterLineOptions line, FaultOptions faults,
           LineLog log)
        : meter_(std::move(meter)), line_(line), faults_(faults), log_(std::move(log)) {}

    std::vector<LineServer::Output> onChunk(const Bytes& chunk, LineServer::Clock::time_point now) {
        std::vector<LineServer::Output> outputs;
        buffer_ += chunk;
        // takeRequest trims the buffer itself, so bytes left over wait for the next chunk.
        while (auto request = meter_->takeRequest(buffer_)) {
            if (log_) log_("request " + toHex(*request, " "));
            auto frame = meter_->answer(*request);
            // A request the behaviour does not answer produces no output.
            if (!frame) continue;
            auto out = ScheduleAnswer(
                faults_, *frame, [this](Bytes f) { return meter_->corrupt(std::move(f)); }, now,
                toHex(*frame, " "), log_);
            if (!out) continue;
            out->bytes = LineNoise(line_.noiseBytes) + out->bytes;
            outputs.push_back(std::move(*out));
        }
        return outputs;
    }

  private:
    std::unique_ptr<MeterBehaviour> meter_;
    MeterLineOptions line_;
    AnswerFaults faults_;
    LineLog log_;
    Bytes buffer_;
};

SimulatedMeter::SimulatedMeter(std::unique_ptr<MeterBehaviour> meter, MeterLineOptions line,
                               FaultOptions faults, LineLog log)
    : worker_(std::make_unique<Worker>(std::move(meter), line, faults, std::move(log))),
      server_([worker = worker_.get()](const Bytes& chunk, LineServer::Clock::time_point now) {
          return worker->onChunk(chunk, now);
      }) {}

// Defined where Worker is complete. server_ is destroyed before worker_, so the callback never
// sees a deleted worker.
SimulatedMeter::~SimulatedMeter() = default;

}  // namespace voz::sim
