// The concentrator window's archive page with its table and chart on the offscreen platform:
// "Читать" over 1,000 records from a simulated 4410.2 on a paced pseudo-terminal, until the
// table and the chart are filled and drawn. Reports the time against the line time.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "gui/concentrator_window.h"
#include "gui/main_window.h"
#include "gui/qt_event_loop.h"
#include "paced_concentrator.h"
#include "sim/concentrator_behaviour.h"

namespace {

using namespace voz;
using namespace voz::bench;

constexpr int Records = 1000;

void BM_ArchiveViewRead1000Records(benchmark::State& state) {
    sim::ConcentratorConfig config = sim::DemoArchiveConcentrator();
    config.currentRecord = Records - 1;
    sim::SimulatedConcentrator concentrator(config, pacedLine(), {});
    gui::QtEventLoop loop;
    ScriptedUiServices ui;
    MemorySettingsStore store;
    TForm1 form{loop, ui};
    form.Port1.Settings().setPortName(concentrator.slavePath());
    form.Port1.Settings().setBaudRate(Baud);
    LineMeter meter(form.Port1);
    gui::MainWindow window(form, store);
    window.findChild<QAction*>("Concentrator1")->trigger();
    auto* concentratorWindow = window.findChild<gui::ConcentratorWindow*>();
    TConcentratorForm& f = concentratorWindow->form();
    f.Bar.CB_Model.setItemIndex(0);  // 4410.2
    f.Pages.setActivePageIndex(2);
    TArchivePage& page = f.ArchivePage;
    page.SE_From.setValue(0);
    page.SE_To.setValue(0);
    auto* read = concentratorWindow->findChild<QPushButton*>("ReadButton");
    read->click();  // the configuration comes with the first read
    page.SE_To.setValue(Records - 1);
    auto* table = concentratorWindow->findChild<QTableWidget*>("SG_Records");
    auto* chart = concentratorWindow->findChild<QChartView*>("Plot");
    double seconds = 0;
    for (auto _ : state) {
        meter.reset();
        const auto start = std::chrono::steady_clock::now();
        read->click();
        chart->grab();  // drawn
        seconds = secondsSince(start);
        const auto* line = dynamic_cast<QLineSeries*>(chart->chart()->series().value(0));
        if (table->rowCount() != Records + 1 || line == nullptr || line->count() != Records)
            state.SkipWithError(f.Bar.StatusLine.SimpleText().c_str());
    }
    meter.report(state, seconds, Records, "overhead_ms_per_record");
    form.Port1.setActive(false);
}
BENCHMARK(BM_ArchiveViewRead1000Records)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
