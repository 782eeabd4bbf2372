#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "concentrator/sample_configuration.h"
#include "concentrator_window_rig.h"
#include "support/temp_dir.h"

namespace voz::gui {
namespace {

constexpr int AddressColumn = 2;
constexpr int AttemptsColumn = 7;
// Where the second adapter's address lies in a 4410.2RC image.
constexpr std::size_t SecondAddressAt = 768 + 32 + 1;

// A folder the simulator dumps its memories to, made before the simulator.
struct DumpFolder {
    test::TempDir dumps;
};

// The concentrator window on a simulated 4410.2RC holding the sample configuration, which
// dumps its EPROM to a folder after each write.
struct ConcentratorConfigurationTest : ::testing::Test, DumpFolder, ConcentratorWindowRig {
    ConcentratorConfigurationTest()
        : ConcentratorWindowRig(test::SampleConcentrator(zereda::Model::Zereda44102RC), line()) {
        openConcentrator();
    }
    sim::ConcentratorLineOptions line() const {
        sim::ConcentratorLineOptions options;
        options.dumpFolder = dumps.path().string();
        return options;
    }
    std::filesystem::path epromDump() const { return dumps.path() / "eprom.bin"; }
    std::string dumpedEprom() const {
        std::ifstream in(epromDump(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void click(const char* button) { child<QPushButton>(button)->click(); }
    QTableWidget* adapters() { return child<QTableWidget>("SG_Adapters"); }
    // Types into a cell as the user does: the grid takes it when the item changes.
    void type(int row, int col, const char* text) { adapters()->item(row, col)->setText(text); }
};

TEST_F(ConcentratorConfigurationTest, ReadsTheConfigurationIntoTheAdapterTable) {
    ASSERT_NE(conc, nullptr);
    click("ReadConfigurationButton");
    EXPECT_EQ(status(), "Конфигурация прочитана, адаптеров: 3");
    ASSERT_EQ(adapters()->rowCount(), 4);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(adapters()->item(row, 0)->text(), QString::number(row - 1));
        EXPECT_EQ(adapters()->item(row, AddressColumn)->text(), QString::number(row));
    }
    EXPECT_TRUE(adapters()->item(1, 1)->text().endsWith("№1"))
        << adapters()->item(1, 1)->text().toStdString();
}

TEST_F(ConcentratorConfigurationTest, AChangedAddressIsWrittenVerifiedAndReadAgain) {
    click("ReadConfigurationButton");
    type(2, AddressColumn, "17");
    // The second adapter's parameters come with its row; ticking one keeps it in the base.
    auto* parameters = conc->findChild<QListWidget*>("CL_InBase");
    adapters()->setCurrentCell(2, AddressColumn);
    ASSERT_GT(parameters->count(), 3);
    EXPECT_EQ(parameters->item(3)->checkState(), Qt::Unchecked);
    parameters->item(3)->setCheckState(Qt::Checked);
    click("WriteConfigurationButton");
    EXPECT_EQ(status(), "Конфигурация записана и проверена");
    ASSERT_TRUE(std::filesystem::exists(epromDump()));
    EXPECT_EQ(static_cast<unsigned char>(dumpedEprom().at(SecondAddressAt)), 17);

    type(2, AddressColumn, "5");  // not written: reading shows what the concentrator holds
    parameters->item(3)->setCheckState(Qt::Unchecked);
    click("ReadConfigurationButton");
    EXPECT_EQ(adapters()->item(2, AddressColumn)->text(), "17");
    EXPECT_EQ(parameters->item(3)->checkState(), Qt::Checked);
}

TEST_F(ConcentratorConfigurationTest, ARefusedBuildWritesNothing) {
    click("ReadConfigurationButton");
    type(1, AttemptsColumn, "40");  // the descriptor keeps at most 31
    EXPECT_EQ(adapters()->item(1, AttemptsColumn)->text(), "40");
    EXPECT_TRUE(conc->findChild<QLabel*>("L_OutOfRange")->text().contains("Попыток = 40"));
    click("WriteConfigurationButton");
    EXPECT_TRUE(status().contains("Конфигурация не построена: адаптер 0"))
        << status().toStdString();
    EXPECT_FALSE(std::filesystem::exists(epromDump()));
    EXPECT_TRUE(conc->findChild<QPushButton*>("WriteConfigurationButton")->isEnabled());
}

}  // namespace
}  // namespace voz::gui
