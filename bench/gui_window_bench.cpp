// The configurator window on the offscreen platform: how long it takes to build and show,
// and how much CPU it takes while it stands open and idle (the port closed, only the 50 ms
// lamp timer running).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <ctime>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"

namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct OpenWindow {
    voz::gui::QtEventLoop loop;
    voz::ScriptedUiServices ui;
    voz::MemorySettingsStore store;
    voz::TForm1 form{loop, ui};
    voz::gui::MainWindow window{form, store};
    OpenWindow() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("window not shown");
    }
};

void BM_OpenMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        OpenWindow open;
        benchmark::DoNotOptimize(open.window.winId());
    }
}
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMillisecond);

void BM_IdleWindowCpu(benchmark::State& state) {
    OpenWindow open;
    const int idleMs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double before = processCpuSeconds();
        QTest::qWait(idleMs);
        const double used = processCpuSeconds() - before;
        state.counters["cpu_percent"] = used / (idleMs / 1000.0) * 100.0;
        state.counters["cpu_ms"] = used * 1000.0;
    }
}
BENCHMARK(BM_IdleWindowCpu)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
