// The concentrator demonstration end to end: the configuration `./scripts/run --demo
// concentrator` builds, served by the simulated concentrator it starts, read page by page in
// the window. With VOZ_SCREENSHOT_DIR set, each page is saved there as the README shows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "concentrator_window_rig.h"
#include "config/fe_stream.h"
#include "support/temp_dir.h"

namespace voz::gui {
namespace {

// The demonstration's configuration image, as vozctl builds it from the demo's JSON.
Bytes demoImage() {
    test::TempDir dir;
    const std::string cfg = dir.file("demo.cfg");
    QProcess vozctl;
    vozctl.start(qEnvironmentVariable("VOZCTL"),
                 {"conc", "config", "build", VOZ_SOURCE_DIR "/scripts/demo/concentrator.json", "-o",
                  QString::fromStdString(cfg)});
    if (!vozctl.waitForFinished(20000) || vozctl.exitCode() != 0) return {};
    Bytes text;
    std::string error;
    if (!ReadWholeFile(cfg, text, error)) return {};
    return fromHex(text).value_or(Bytes{});
}

sim::ConcentratorConfig demoConcentrator(const Bytes& image) {
    sim::ConcentratorConfig c;
    c.model = zereda::Model::Zereda44102;
    c.deviceId = 1;
    c.eprom.replace(0, image.size(), image);
    c.currentRecord = 1500;
    c.archive.corruptRecord = 12;
    c.clockOffsetMs = 37'000;
    return c;
}

// Made before the simulator that serves it.
struct DemoImage {
    Bytes image = demoImage();
};

struct ConcentratorDemoTest : ::testing::Test, DemoImage, ConcentratorWindowRig {
    ConcentratorDemoTest() : ConcentratorWindowRig(demoConcentrator(image)) {
        window->show();
        conc = window->showConcentrator();
        conc->form().Bar.CB_Model.setText("4410.2");
        conc->resize(960, 640);
    }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    // The page is shown before its actions, as the user sees it when pressing them.
    void selectPage(int index) {
        conc->findChild<QTabWidget*>("Pages")->setCurrentIndex(index);
        QApplication::processEvents();
    }
    void grab(const char* name) {
        const QString folder = qEnvironmentVariable("VOZ_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        EXPECT_TRUE(conc->grab().save(QDir(folder).filePath(name)));
    }
};

TEST_F(ConcentratorDemoTest, EveryPageWorksOnTheDemonstrationConcentrator) {
    ASSERT_EQ(image.size(), 4480u) << "vozctl did not build the demo configuration";

    selectPage(1);
    click("ReadConfigurationButton");
    EXPECT_EQ(status(), "Конфигурация прочитана, адаптеров: 2");
    auto* adapters = conc->findChild<QTableWidget*>("SG_Adapters");
    ASSERT_EQ(adapters->rowCount(), 3);
    conc->form().ConfigurationPage.Sections.setActivePageIndex(1);  // the adapters
    adapters->setCurrentCell(1, 2);
    grab("concentrator_configuration.png");

    selectPage(0);
    for (const char* button : {"VersionButton", "ReadClockButton", "ReadSelfTestButton",
                               "ArchiveStateButton", "BasesButton"})
        click(button);
    EXPECT_EQ(conc->findChild<QTableWidget*>("SG_BaseInfo")->rowCount(), 2)
        << status().toStdString();
    grab("concentrator_device.png");

    selectPage(2);
    TArchivePage& archive = conc->form().ArchivePage;
    archive.SE_From.setValue(0);
    archive.SE_To.setValue(191);  // two days, four records an hour
    click("ReadButton");
    EXPECT_EQ(archive.SG_Records.RowCount(), 193) << status().toStdString();
    archive.CB_PlotColumn.setItemIndex(4);  // the sum over the tariffs
    EXPECT_EQ(archive.Plot.Points().size(), 192u);
    EXPECT_EQ(archive.Plot.GoodCount(), 191u);  // record 12 fails its check
    grab("concentrator_archive.png");

    selectPage(3);
    click("PollButton");
    EXPECT_GT(conc->findChild<QTreeWidget*>("LV_Values")->topLevelItemCount(), 3)
        << status().toStdString();
    grab("concentrator_poll.png");
}

}  // namespace
}  // namespace voz::gui
