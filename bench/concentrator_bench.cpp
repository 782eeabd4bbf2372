// Concentrator device over a pseudo-terminal: reading RAM and archive records against the
// simulated concentrator, and the CPU a device costs while it waits for an answer that never
// comes.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>

#include "devices/zereda.h"
#include "paced_concentrator.h"
#include "sim/concentrator_behaviour.h"
#include "support/pty_pair.h"

namespace {

using namespace voz;
using namespace voz::bench;

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Reads 16 KB of RAM in blocks of `range(0)` bytes (`range(1)`: escaped framing). Reports the
// time against the line time of every request and answer.
void BM_ReadRam16K(benchmark::State& state) {
    sim::ConcentratorConfig config;
    config.deviceId = 1;
    for (std::size_t i = 0; i < config.ram.size(); ++i)
        config.ram[i] = static_cast<char>(i * 7 + 1);
    PacedConcentrator line(config);
    if (!line.port.Open()) {
        state.SkipWithError("port did not open");
        return;
    }
    TZereda44102RC device(line.loop);
    device.DeviceId = 1;
    device.ByteFraming = state.range(1) != 0;
    device.BlockSize = static_cast<std::uint16_t>(state.range(0));
    device.setPort(&line.port);
    double seconds = 0;
    for (auto _ : state) {
        line.meter.reset();
        const auto start = std::chrono::steady_clock::now();
        std::string data;
        device.ReadBlocks(0, 16384, data, static_cast<std::uint8_t>(zereda::MemoryKind::Ram));
        seconds = secondsSince(start);
        if (!device.Result().ok() || data.size() != 32768) state.SkipWithError("read failed");
    }
    device.setPort(nullptr);
    line.meter.report(state, seconds, 16384.0 / static_cast<double>(state.range(0)),
                      "overhead_ms_per_block");
}
BENCHMARK(BM_ReadRam16K)
    ->Args({32, 0})
    ->Args({32, 1})
    ->Args({255, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reads and decodes 1,000 archive records of the demonstration configuration (31 bytes each,
// one block) from a simulated 4410.2 (`range(0)`: escaped framing). Reports the time against
// the line time of every request and answer.
void BM_Read1000Records(benchmark::State& state) {
    constexpr int Records = 1000;
    sim::ConcentratorConfig config = sim::DemoArchiveConcentrator();
    config.currentRecord = Records - 1;
    PacedConcentrator line(config);
    if (!line.port.Open()) {
        state.SkipWithError("port did not open");
        return;
    }
    TZereda44102 device(line.loop);
    device.DeviceId = 1;
    device.ByteFraming = state.range(0) != 0;
    device.setPort(&line.port);
    if (!device.ReadConfiguration()) {
        state.SkipWithError("configuration not read");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        line.meter.reset();
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < Records; ++n)
            if (!device.ReadRecord(n) || !device.Result().ok()) state.SkipWithError("read failed");
        seconds = secondsSince(start);
    }
    device.setPort(nullptr);
    line.meter.report(state, seconds, Records, "overhead_ms_per_record");
}
BENCHMARK(BM_Read1000Records)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A device waiting 5 s for an answer on a silent line: it must sleep on its events.
void BM_SilentWaitCpu(benchmark::State& state) {
    test::PtyPair pty;
    RealTimeEventLoop loop;
    TPort port;
    port.Settings().setPortName(pty.path());
    if (!pty.ok() || !port.Open()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    TZereda44102RC device(loop);
    device.setTimeOut(5);
    device.setPort(&port);
    double cpuMs = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        device.ExecuteRequest("0A", 1, 1);
        cpuMs = processCpuMs() - before;
    }
    device.setPort(nullptr);
    port.Close();
    state.counters["cpu_ms_per_5s"] = cpuMs;
}
BENCHMARK(BM_SilentWaitCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
