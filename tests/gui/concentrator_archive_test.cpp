// The concentrator window's archive page end to end: the main window on a simulated 4410.2
// with an archive over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <filesystem>

#include "base/csv_line.h"
#include "concentrator_window_rig.h"
#include "config/fe_stream.h"
#include "gui/spin_box.h"
#include "sim/simulated_archive.h"

namespace voz::gui {
namespace {

// The record number the simulator corrupts; it shows in table row 13, because row 0 holds the
// headings.
constexpr std::uint16_t Corrupted = 12;

struct ConcentratorArchiveTest : ::testing::Test, ConcentratorWindowRig {
    // A non-zero delay slows the simulator's answers. One attempt keeps a failing request from
    // being retried.
    explicit ConcentratorArchiveTest(std::uint32_t answerDelayMs = 0)
        : ConcentratorWindowRig(config(), answersAfter(answerDelayMs)) {
        openConcentrator();
        conc->form().Bar.CB_Model.setItemIndex(0);  // 4410.2
        conc->form().Bar.SE_TimeOut.setValue(1000);
        conc->form().Bar.SE_Attempts.setValue(1);
    }
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c = sim::DemoArchiveConcentrator();
        // With 400 records, the slow test's range 0..399 exists in full.
        c.currentRecord = 400;
        c.archive.start = ParseDateTime("2026-02-01 00:00:00").value();
        c.archive.corruptRecord = Corrupted;
        return c;
    }

    // What the table shows, as CSV lines.
    std::string tableCsv() const {
        auto* table = child<QTableWidget>("SG_Records");
        // The text opens with the UTF-8 byte order mark, so it can equal the exported file byte
        // for byte.
        std::string text = "\xEF\xBB\xBF";
        for (int row = 0; row < table->rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < table->columnCount(); ++col)
                cells.push_back(table->item(row, col)->text().toStdString());
            text += CsvLine(cells);
        }
        return text;
    }
    template <typename Series>
    Series* series(const char* name) const {
        // Series are found by object name. A missing one records a non-fatal failure and returns
        // null, so callers assert before using it.
        for (QAbstractSeries* s : child<QChartView>("Plot")->chart()->series())
            if (s->objectName() == name) return dynamic_cast<Series*>(s);
        ADD_FAILURE() << name;
        return nullptr;
    }
};

TEST_F(ConcentratorArchiveTest, TwentyRecordsAreReadIntoTheTableSavedAndPlotted) {
    child<SpinBox>("SE_From")->setValue(0);
    child<SpinBox>("SE_To")->setValue(19);
    child<QPushButton>("ReadButton")->click();  // returns when the read ends
    EXPECT_EQ(status().toStdString(), "Прочитано записей 20 из 20, с ошибкой КС: 1");
    auto* table = child<QTableWidget>("SG_Records");
    // One heading row plus 20 record rows.
    ASSERT_EQ(table->rowCount(), 21);
    EXPECT_EQ(table->item(0, 3)->text(), "КС");
    EXPECT_EQ(table->item(1, 1)->text(), "2026-02-01 00:00:00");
    EXPECT_EQ(table->item(Corrupted + 1, 0)->text(), "12");
    EXPECT_EQ(table->item(Corrupted + 1, 3)->text(), "ошибка");
    EXPECT_EQ(table->item(20, 0)->text(), "19");

    const std::string path =
        (std::filesystem::temp_directory_path() / "voz_concentrator_archive_test.csv").string();
    // The scripted UI answers the save dialog with this path.
    ui.answerSave(path);
    child<QPushButton>("ExportButton")->click();
    Bytes written;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(path, written, error)) << error;
    EXPECT_EQ(written, tableCsv());
    // One line per table row, the heading row included.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 21);
    std::filesystem::remove(path);

    // The first parameter over time: 19 good points on the line, the corrupted record marked.
    auto* good = series<QLineSeries>("GoodPoints");
    auto* bad = series<QScatterSeries>("BadCheckPoints");
    ASSERT_TRUE(good && bad);
    // 19 = 20 records minus the corrupted one. Its point lies on the x axis between records 11 and
    // 13, which are good points 11 and 12.
    EXPECT_EQ(good->count(), 19);
    ASSERT_EQ(bad->count(), 1);
    EXPECT_TRUE(bad->isVisible());
    EXPECT_LT(good->at(11).x(), bad->at(0).x());
    EXPECT_LT(bad->at(0).x(), good->at(12).x());
    // Another parameter replaces the series.
    auto* column = child<QComboBox>("CB_PlotColumn");
    ASSERT_GT(column->count(), 2);
    column->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, so the signal is raised by hand to run the
    // handler a user's pick would run.
    emit column->activated(2);  // as the user's choice
    EXPECT_EQ(good->name().toStdString(), column->currentText().toStdString());
    EXPECT_EQ(good->count(), 19);
}

struct SlowConcentratorArchiveTest : ConcentratorArchiveTest {
    // A 40 ms delay per answer makes reading 400 records slow enough to stop partway.
    SlowConcentratorArchiveTest() : ConcentratorArchiveTest(40) {
        // As if the configuration page had read it.
        TConnectionBar& bar = conc->form().Bar;
        // Loading the demo configuration and announcing the change gives the archive page its
        // record layout without a configuration read.
        EXPECT_TRUE(bar.Device().ParseConfiguration(sim::DemoArchiveConfiguration()))
            << bar.Device().Result().Text;
        bar.OnConfigurationChange();
    }
};

TEST_F(SlowConcentratorArchiveTest, StopEndsALongReadAndKeepsTheRecordsRead) {
    child<SpinBox>("SE_From")->setValue(0);
    child<SpinBox>("SE_To")->setValue(399);
    auto* stop = child<QPushButton>("StopButton");
    // "Стоп" once five records have come.
    bool stoppedWhileReading = false;
    QTimer watch;
    // Because the Read click returns only when the read ends, this 10 ms timer fires during the
    // read and clicks Stop once at least five records have arrived.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (conc->form().ArchivePage.Records().size() < 5) return;
        watch.stop();
        // Stop being enabled at that moment shows it was clickable mid-read.
        stoppedWhileReading = stop->isEnabled();
        stop->click();
    });
    watch.start(10);
    child<QPushButton>("ReadButton")->click();  // returns when the read ends
    EXPECT_TRUE(stoppedWhileReading);
    // Minus the heading row.
    const int kept = child<QTableWidget>("SG_Records")->rowCount() - 1;
    EXPECT_GE(kept, 5);
    EXPECT_LT(kept, 400);
    EXPECT_TRUE(status().startsWith(QString::fromStdString("Остановлено: прочитано записей " +
                                                           std::to_string(kept) + " из 400")))
        << status().toStdString();
    // Every kept record is plotted once, either as a good point or as a bad-check point.
    EXPECT_EQ(series<QLineSeries>("GoodPoints")->count() +
                  series<QScatterSeries>("BadCheckPoints")->count(),
              kept);
    // After stopping, the buttons are back to their idle state.
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(child<QPushButton>("ReadButton")->isEnabled());
}

}  // namespace
}  // namespace voz::gui
