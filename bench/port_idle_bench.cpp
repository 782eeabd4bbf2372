// CPU an open, idle port costs: its reader must sleep in the kernel, not poll on a timer.
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "port/port.h"
#include "support/pty_pair.h"

namespace {

// Process CPU time in milliseconds, user plus system, from getrusage(RUSAGE_SELF), which sums
// every thread of the process, so the port's reader is counted.
double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void BM_PortIdleCpu(benchmark::State& state) {
    voz::test::PtyPair pty;
    if (!pty.ok()) {
        state.SkipWithError("openpty failed");
        return;
    }
    voz::TPort port;
    port.Settings().setPortName(pty.path());
    port.setActive(true);
    if (!port.Active()) {
        state.SkipWithError("port did not open");
        return;
    }
    double cpuMs = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        // The benchmark thread only sleeps here, so the CPU measured over these 10 s is what the
        // rest of the process, the open port included, spends.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        cpuMs = processCpuMs() - before;
    }
    // The port is closed before the counter is set, outside the timed sleep.
    port.Close();
    state.counters["cpu_ms_per_10s"] = cpuMs;
}
BENCHMARK(BM_PortIdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
