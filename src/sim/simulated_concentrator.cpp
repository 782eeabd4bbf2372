/*
 * Serves a simulated concentrator. The line server's thread hands each chunk it receives to
 * Worker::onChunk, which splits the chunk into requests and gets each answer from the concentrator
 * behaviour. Each answer is sealed in its request's framing and scheduled with faults, noise and
 * any delay. The behaviour reports memory changes back to the worker, which writes them as dump
 * files. CorruptConcentratorFrame gives fault injection frames whose check fails.
 */
#include "sim/simulated_concentrator.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>

#include "config/fe_stream.h"

namespace voz::sim {

namespace {

// Wall-clock milliseconds since the Unix epoch give the behaviour its current time; answer
// scheduling uses the steady clock instead.
std::int64_t wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Bytes CorruptConcentratorFrame(Bytes frame, bool escaped) {
    if (!escaped) return AnswerFaults::corrupt(std::move(frame));
    // Change the first data byte: the frame's check then fails. Stay clear of escapes.
    for (std::size_t i = 2; i + 2 < frame.size(); ++i) {
        // An escape byte and the byte after it are skipped together, so no escape pair is changed.
        if (frame[i] == 0x1B) {
            ++i;
            continue;
        }
        // A byte is left alone if flipping it would make it the escape byte, since it would then
        // read as a new escape.
        if ((frame[i] ^ 0x40) == 0x1B) continue;
        frame[i] = static_cast<char>(frame[i] ^ 0x40);
        return frame;
    }
    // A frame with no byte that can be changed is returned unchanged.
    return frame;
}

class SimulatedConcentrator::Worker {
  public:
    Worker(ConcentratorConfig config, ConcentratorLineOptions line, FaultOptions faults,
           LineLog log)
        : behaviour_(std::move(config), [this](zereda::MemoryKind kind,
                                               const Bytes& contents) { dump(kind, contents); }),
          line_(std::move(line)),
          faults_(faults),
          log_(std::move(log)) {}

    std::vector<LineServer::Output> onChunk(const Bytes& chunk, LineServer::Clock::time_point now) {
        std::vector<LineServer::Output> outputs;
        scanner_.put(chunk);
        while (auto request = scanner_.next()) {
            note("request " + toHex(request->body, " "));
            auto body = behaviour_.answer(request->body, wallClockMs());
            if (!body) continue;
            const zereda::Framing& framing =
                request->escaped ? static_cast<const zereda::Framing&>(escapedAnswers_)
                                 : zereda::asciiFraming();
            const Bytes frame = framing.seal(*body);
            // Example: a 10-byte request and a 20-byte answer at 9600 baud add 30*10,000,000/9600
            // = 31250 µs. The request's length is that of its resealed form, not of the bytes
            // received.
            auto due = now + std::chrono::milliseconds(line_.answerDelayMs);
            if (line_.paceBaud != 0) {
                const std::size_t lineBytes = framing.seal(request->body).size() + frame.size();
                due += std::chrono::microseconds(lineBytes * 10'000'000ull / line_.paceBaud);
            }
            const bool escaped = request->escaped;
            auto out = ScheduleAnswer(
                faults_, frame,
                [escaped](Bytes f) { return CorruptConcentratorFrame(std::move(f), escaped); }, due,
                toHex(*body, " "), log_);
            // When ScheduleAnswer returns nothing, no output is sent for this request and scanning
            // continues.
            if (!out) continue;
            // Noise goes in front of the scheduled bytes, which may already be corrupted.
            out->bytes = LineNoise(line_.noiseBytes) + out->bytes;
            outputs.push_back(std::move(*out));
        }
        return outputs;
    }

  private:
    void note(const std::string& line) {
        if (log_) log_(line);
    }

    void dump(zereda::MemoryKind kind, const Bytes& contents) {
        if (line_.dumpFolder.empty()) return;
        std::string name(zereda::MemoryName(kind));
        // The memory's name is lowercased to form the file name, such as ram.bin.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string error;
        if (!WriteFileAtomically(line_.dumpFolder + "/" + name + ".bin", contents, error))
            note("dump failed: " + error);
    }

    ConcentratorBehaviour behaviour_;
    ConcentratorLineOptions line_;
    AnswerFaults faults_;
    LineLog log_;
    RequestScanner scanner_;
    // Answers in escaped framing send runs of zeros compressed, as the device does.
    zereda::EscapedFraming escapedAnswers_{true};
};

SimulatedConcentrator::SimulatedConcentrator(ConcentratorConfig config,
                                             ConcentratorLineOptions line, FaultOptions faults,
                                             std::function<void(const std::string&)> log)
    : worker_(std::make_unique<Worker>(std::move(config), std::move(line), faults, std::move(log))),
      server_([worker = worker_.get()](const Bytes& chunk, LineServer::Clock::time_point now) {
          return worker->onChunk(chunk, now);
      }) {}

// Defined here, where Worker is a complete type, because unique_ptr needs the full type to delete
// it.
SimulatedConcentrator::~SimulatedConcentrator() = default;

}  // namespace voz::sim
