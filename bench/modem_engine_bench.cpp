// A full configuration read and write against the simulated modem pacing its answers at
// 19200 bit/s, against the ideal: the line time of every request and answer plus the 100 ms
// the engine waits before each next step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "base/realtime_event_loop.h"
#include "modem/modem_configuration.h"
#include "modem/modem_engine.h"
#include "port/port_link.h"
#include "sim/simulated_modem.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr unsigned Baud = 19200;
constexpr double StepDelayMs = 100;
constexpr std::uint32_t Patience = 60000;

// Line time of the frames that went over the line, from the modem's point of view.
class LineTime {
  public:
    voz::sim::SimEventSink sink() {
        return [this](const voz::sim::SimEvent& e) {
            using Kind = voz::sim::SimEvent::Kind;
            if (e.kind != Kind::Request && e.kind != Kind::Answer) return;
            // "/" + two digits a byte + "!" + two checksum digits + CR LF, 10 bits a character.
            const double ms = (2.0 * e.data.size() + 6) * 10 * 1000 / Baud;
            std::lock_guard lock(mutex_);
            ms_ += ms;
            if (e.kind == Kind::Request) {
                requestMs_ += ms;
                ++requests_;
            }
        };
    }
    void reset() {
        std::lock_guard lock(mutex_);
        ms_ = 0;
        requestMs_ = 0;
        requests_ = 0;
    }
    double ms() const {
        std::lock_guard lock(mutex_);
        return ms_;
    }
    // The pseudo-terminal hands requests over at once: only answers take line time.
    double requestMs() const {
        std::lock_guard lock(mutex_);
        return requestMs_;
    }
    int requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    mutable std::mutex mutex_;
    double ms_ = 0;
    double requestMs_ = 0;
    int requests_ = 0;
};

void runOperation(benchmark::State& state, bool write) {
    LineTime line;
    voz::sim::ModemConfig config;
    config.memorySize = 4096;
    voz::sim::SimulatedModem modem(config, {Baud, true}, {}, line.sink());
    voz::RealTimeEventLoop loop;
    voz::TPort port;
    port.Settings().setPortName(modem.slavePath());
    port.Settings().setBaudRate(Baud);
    voz::ModemEngine engine(loop, port);
    const voz::Bytes image = voz::encodeImage(voz::ModemConfiguration{});

    // Where the time goes: the engine's pause from the last byte of an answer to the next
    // request, and the modem's turnaround from a request to the last byte of its answer.
    std::mutex timesMutex;
    SteadyClock::time_point lastSent, lastReceived;
    double pauseMs = 0, turnaroundMs = 0;
    int pauses = 0, turnarounds = 0;
    voz::TPortLink watch;
    watch.OnSendData = [&](const voz::Bytes&) {
        const auto now = SteadyClock::now();
        std::lock_guard lock(timesMutex);
        if (lastReceived > lastSent) {
            turnaroundMs +=
                std::chrono::duration<double, std::milli>(lastReceived - lastSent).count();
            pauseMs += std::chrono::duration<double, std::milli>(now - lastReceived).count();
            ++turnarounds;
            ++pauses;
        }
        lastSent = now;
    };
    watch.OnReceiveData = [&](const voz::Bytes&) {
        std::lock_guard lock(timesMutex);
        lastReceived = SteadyClock::now();
    };
    watch.setPort(&port);

    std::optional<voz::ModemResult> result;
    SteadyClock::time_point finished;
    engine.finished.subscribe([&](const voz::ModemResult& r) {
        finished = SteadyClock::now();
        result = r;
    });
    double measuredMs = 0, idealMs = 0, idealOnPtyMs = 0;
    for (auto _ : state) {
        line.reset();
        result.reset();
        const auto start = SteadyClock::now();
        if (write)
            engine.write(image);
        else
            engine.read(0);
        if (!loop.runUntil([&] { return result.has_value(); }, Patience) || !result->ok()) {
            state.SkipWithError(("failed: " + (result ? result->text : "no end")).c_str());
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(finished - start).count();
        state.SetIterationTime(ms / 1000);
        measuredMs += ms;
        // A read ends with its last answer; a write one step after its last acknowledgement.
        const int steps = write ? line.requests() : line.requests() - 1;
        idealMs += line.ms() + StepDelayMs * steps;
        idealOnPtyMs += line.ms() - line.requestMs() + StepDelayMs * steps;
        state.counters["requests"] = line.requests();
        loop.runUntil([&] { return !engine.Timer1.Enabled(); }, Patience);  // port closed
    }
    watch.setPort(nullptr);
    const double n = static_cast<double>(state.iterations());
    if (n == 0) return;
    state.counters["measured_ms"] = measuredMs / n;
    state.counters["ideal_ms"] = idealMs / n;
    state.counters["measured_per_ideal"] = measuredMs / idealMs;
    state.counters["measured_per_ideal_on_pty"] = measuredMs / idealOnPtyMs;
    std::lock_guard lock(timesMutex);
    if (pauses > 0) state.counters["pause_ms"] = pauseMs / pauses;
    if (turnarounds > 0) state.counters["turnaround_ms"] = turnaroundMs / turnarounds;
}

void BM_ModemRead19200(benchmark::State& state) {
    runOperation(state, false);
}
void BM_ModemWrite19200(benchmark::State& state) {
    runOperation(state, true);
}

BENCHMARK(BM_ModemRead19200)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModemWrite19200)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
