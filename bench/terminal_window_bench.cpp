// The terminal window on the offscreen platform: CPU taken while a far side streams at
// 115200 bit/s into it, and the cost of painting and scrolling a view that holds 1 MiB.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "base/scripted_ui_services.h"
#include "gui/hex_view.h"
#include "gui/qt_event_loop.h"
#include "gui/term_window.h"
#include "paced_stream.h"
#include "port/port.h"
#include "support/pty_pair.h"
#include "terminal/traffic_view.h"

namespace {

// Reads the given clock and folds seconds and nanoseconds into one double, so 3 s plus 250000000
// ns gives 3.25. The same helper serves both the thread clock and the process CPU clock below.
double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Returns the same path on every call, so the settings file the window uses and the one removed at
// the end of the benchmark are the same file.
std::string scratchIni() {
    return (std::filesystem::temp_directory_path() / "voz-bench.settings2").string();
}

// The far side: 115200 bit/s is 11520 bytes a second.
void stream(int fd, int durationMs, std::atomic<double>& writerCpu) {
    voz::bench::StreamPaced(fd, 11520.0, std::chrono::milliseconds(durationMs));
    // Read on the writer thread itself once it stops writing, so CLOCK_THREAD_CPUTIME_ID gives
    // that thread's whole CPU time. The loop subtracts it to leave only the window's share of the
    // process total.
    writerCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

void BM_TerminalStreamCpu(benchmark::State& state) {
    const int durationMs = static_cast<int>(state.range(0));
    voz::gui::QtEventLoop loop;
    voz::ScriptedUiServices ui;
    voz::TNetNumForm netNum(ui);
    voz::test::PtyPair line;
    voz::TPort port;
    port.Settings().setPortName(line.path());
    port.Settings().setBaudRate(115200);
    if (!port.Open()) {
        state.SkipWithError("cannot open the pty");
        return;
    }
    auto* window = new voz::gui::TermWindow(loop, ui, netNum, scratchIni());
    window->show();
    // A SkipWithError call made before the loop leaves the state loop with no iterations, so
    // control still reaches the delete and Close below.
    if (!QTest::qWaitForWindowExposed(window)) state.SkipWithError("window not shown");
    window->form().PortLink1.setPort(&port);
    for (auto _ : state) {
        std::atomic<double> writerCpu{0};
        const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        std::thread far(stream, line.master(), durationMs, std::ref(writerCpu));
        QTest::qWait(durationMs);
        far.join();
        // Keeps the Qt event loop running for 300 ms after the join, so bytes still queued in the
        // pty reach the window and their cost counts inside the measurement.
        QTest::qWait(300);
        const double used = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before - writerCpu;
        // Example: 0.9 s of window CPU over 30000 ms gives 0.9 / 30 × 100 = 3 percent.
        state.counters["cpu_percent"] = used / (durationMs / 1000.0) * 100.0;
        state.counters["cpu_ms"] = used * 1000.0;
        state.counters["bytes_shown"] = static_cast<double>(window->form().View.Size());
    }
    // The window is deleted while the port it was handed through setPort still exists, and the
    // port is closed only afterwards.
    delete window;
    port.Close();
    std::filesystem::remove(scratchIni());
}
BENCHMARK(BM_TerminalStreamCpu)
    ->Arg(30000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Fills the model to TrafficView::Cap bytes of the pattern i*31, truncated to char, then appends
// 16 'S' bytes with the flag set. The fixed 629x380 size makes each paint cover the same area; the
// constructor throws if the view never becomes exposed.
struct FullView {
    voz::TrafficView model{"v"};
    voz::gui::HexView view{model, 8};
    FullView() {
        std::string data(voz::TrafficView::Cap, '\0');
        for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31);
        model.Append(data, false);
        model.Append(std::string(16, 'S'), true);
        view.resize(629, 380);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) throw std::runtime_error("view not shown");
    }
};

void BM_PaintOneScreenOfAFullView(benchmark::State& state) {
    FullView full;
    // repaint paints synchronously, so each iteration times exactly one full paint of the visible
    // screen.
    for (auto _ : state) full.view.viewport()->repaint();
}
BENCHMARK(BM_PaintOneScreenOfAFullView)->Unit(benchmark::kMicrosecond);

void BM_ScrollAFullViewTopToBottom(benchmark::State& state) {
    FullView full;
    QScrollBar* bar = full.view.verticalScrollBar();
    for (auto _ : state) {
        int pages = 0;
        // Steps from 0 to the maximum in pageStep increments and repaints at each stop. For
        // example, a maximum of 1000 and a pageStep of 300 gives stops at 0, 300, 600 and 900, so
        // pages is 4.
        for (int v = 0; v <= bar->maximum(); v += bar->pageStep(), ++pages) {
            bar->setValue(v);
            full.view.viewport()->repaint();
        }
        state.counters["pages"] = pages;
    }
}
BENCHMARK(BM_ScrollAFullViewTopToBottom)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
