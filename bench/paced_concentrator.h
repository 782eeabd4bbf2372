#pragma once

// A simulated concentrator behind a pseudo-terminal paced as a 115200 bit/s line, and the line
// time of what a port exchanged with it, for benchmarks that set their time against it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

#include "base/realtime_event_loop.h"
#include "port/port.h"
#include "port/port_link.h"
#include "sim/simulated_concentrator.h"

namespace voz::bench {

constexpr int Baud = 115200;

inline sim::ConcentratorLineOptions pacedLine() {
    sim::ConcentratorLineOptions line;
    line.paceBaud = Baud;
    return line;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Counts the bytes of every request and answer on a port.
class LineMeter {
  public:
    explicit LineMeter(TCustomPort& port) {
        link_.OnSendData = [this](const Bytes& d) { bytes_ += d.size(); };
        link_.OnReceiveData = [this](const Bytes& d) { bytes_ += d.size(); };
        link_.setPort(&port);
    }
    ~LineMeter() { link_.setPort(nullptr); }
    LineMeter(const LineMeter&) = delete;
    LineMeter& operator=(const LineMeter&) = delete;

    void reset() { bytes_ = 0; }
    // The line time of what went both ways (10 bits a byte), the time against it, and the time
    // beyond it per exchange, as the counter `overheadCounter`.
    void report(benchmark::State& state, double seconds, double exchanges,
                const char* overheadCounter) const {
        const double lineSeconds = static_cast<double>(bytes_.load()) * 10.0 / Baud;
        state.counters["line_s"] = lineSeconds;
        state.counters["time_over_line"] = seconds / lineSeconds;
        state.counters[overheadCounter] = (seconds - lineSeconds) * 1000.0 / exchanges;
    }

  private:
    TPortLink link_;
    std::atomic<std::size_t> bytes_{0};
};

// A port of its own to a paced simulated concentrator.
struct PacedConcentrator {
    sim::SimulatedConcentrator concentrator;
    RealTimeEventLoop loop;
    TPort port;
    LineMeter meter{port};

    explicit PacedConcentrator(const sim::ConcentratorConfig& config)
        : concentrator(config, pacedLine(), {}) {
        port.Settings().setPortName(concentrator.slavePath());
        port.Settings().setBaudRate(Baud);
    }
    ~PacedConcentrator() { port.Close(); }
};

}  // namespace voz::bench
