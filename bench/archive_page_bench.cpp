// The concentrator window's archive page without a view: "Читать" over 1,000 records of the
// demonstration configuration from a simulated 4410.2 on a paced pseudo-terminal, until the
// table's cells and the plot's points are there. Reports the time against the line time.
#include <benchmark/benchmark.h>

#include "base/scripted_ui_services.h"
#include "concentrator/archive_page.h"
#include "paced_concentrator.h"
#include "sim/concentrator_behaviour.h"

namespace {

using namespace voz;
using namespace voz::bench;

constexpr int Records = 1000;

void BM_ArchivePageRead1000Records(benchmark::State& state) {
    sim::ConcentratorConfig config = sim::DemoArchiveConcentrator();
    config.currentRecord = Records - 1;
    config.archive.corruptRecord = 500;
    PacedConcentrator line(config);
    LineUse use;
    ScriptedUiServices ui;
    TConnectionBar bar(line.loop, &line.port, use);
    TArchivePage page(bar, ui);
    bar.CB_Model.setItemIndex(0);  // 4410.2
    bar.CB_Framing.setItemIndex(static_cast<int>(state.range(0)));
    // The first read brings the configuration.
    page.SE_From.setValue(0);
    page.SE_To.setValue(0);
    page.ReadButton.click();
    if (page.Records().size() != 1) {
        state.SkipWithError(bar.StatusLine.SimpleText().c_str());
        return;
    }
    page.SE_To.setValue(Records - 1);
    double seconds = 0;
    for (auto _ : state) {
        line.meter.reset();
        const auto start = std::chrono::steady_clock::now();
        page.ReadButton.click();
        seconds = secondsSince(start);
        if (page.SG_Records.RowCount() != Records + 1 || page.Plot.Points().size() != Records)
            state.SkipWithError(bar.StatusLine.SimpleText().c_str());
    }
    line.meter.report(state, seconds, Records, "overhead_ms_per_record");
}
BENCHMARK(BM_ArchivePageRead1000Records)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
