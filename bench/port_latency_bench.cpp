// Time from a write on the device side of a pseudo-terminal to the port's OnReceiveData.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "port/port.h"
#include "support/pty_pair.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

void BM_PortReceiveLatency(benchmark::State& state) {
    voz::test::PtyPair pty;
    if (!pty.ok()) {
        state.SkipWithError("openpty failed");
        return;
    }
    std::mutex mutex;
    std::condition_variable arrived;
    SteadyClock::time_point arrival;
    bool got = false;

    voz::TPort port;
    port.Settings().setPortName(pty.path());
    port.Settings().setBaudRate(115200);
    // Stamps the time before taking the mutex: the benchmark thread holds it from the write until
    // wait_for releases it, so stamping after the lock would add that wait.
    port.OnReceiveData = [&](const voz::Bytes&) {
        const auto now = SteadyClock::now();
        std::lock_guard lock(mutex);
        arrival = now;
        got = true;
        arrived.notify_one();
    };
    port.setActive(true);
    if (!port.Active()) {
        state.SkipWithError("port did not open");
        return;
    }

    std::vector<double> samplesUs;
    for (auto _ : state) {
        // Holding the lock while clearing got and writing keeps the callback from setting got
        // before wait_for starts, and the predicate also covers spurious wakeups.
        std::unique_lock lock(mutex);
        got = false;
        const auto sent = SteadyClock::now();
        if (write(pty.master(), "x", 1) != 1) {
            state.SkipWithError("write failed");
            break;
        }
        if (!arrived.wait_for(lock, std::chrono::seconds(2), [&] { return got; })) {
            state.SkipWithError("byte lost");
            break;
        }
        samplesUs.push_back(std::chrono::duration<double, std::micro>(arrival - sent).count());
    }
    port.Close();
    // A failure on the first iteration leaves no samples and so no counters.
    if (samplesUs.empty()) return;
    // Percentiles are read by index from the sorted samples: with the 5,000 iterations, the median
    // is element 2,500 and p99 element 4,950.
    std::sort(samplesUs.begin(), samplesUs.end());
    state.counters["median_us"] = samplesUs[samplesUs.size() / 2];
    state.counters["p99_us"] = samplesUs[samplesUs.size() * 99 / 100];
    state.counters["max_us"] = samplesUs.back();
}
BENCHMARK(BM_PortReceiveLatency)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
