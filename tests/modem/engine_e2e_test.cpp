// The command engine over a pseudo-terminal against the simulated modem, in real time.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/realtime_event_loop.h"
#include "base/scripted_ui_services.h"
#include "modem/main_form.h"
#include "sim/simulated_modem.h"

namespace voz {
namespace {

constexpr unsigned Baud = 115200;
// Only reached when something is broken: a read with every retry used takes 20 s.
constexpr std::uint32_t Patience = 60000;

// The memory a configured modem holds: the image of a form with these fields.
Bytes configuredImage(const std::string& radioAddress, const std::string& retries) {
    RealTimeEventLoop loop;
    ScriptedUiServices ui;
    TForm1 form{loop, ui};
    form.E_RadioNetID.setText(radioAddress);
    form.Edit5.setText(retries);
    return form.BuildImage();
}

sim::ModemConfig modemWith(Bytes image, const char* topology = "") {
    sim::ModemConfig config;
    config.address = 1;
    config.image = std::move(image);
    config.memorySize = 4096;
    config.neighbours = *sim::NeighbourTopology::parse(topology, nullptr);
    return config;
}

// The main form whose port is the far side of a simulated modem.
struct Line {
    explicit Line(sim::ModemConfig config, sim::FaultOptions faults = {})
        : modem(std::move(config), sim::LineOptions{Baud, false}, faults) {
        form.Port1.Settings().setPortName(modem.slavePath());
        form.Port1.Settings().setBaudRate(Baud);
    }

    // Runs the loop until the engine has stopped its timer.
    void runToIdle() {
        ASSERT_TRUE(loop.runUntil([&] { return !form.Engine.Timer1.Enabled(); }, Patience))
            << form.StatusBar1.SimpleText();
    }
    const std::string& status() const { return form.StatusBar1.SimpleText(); }

    sim::SimulatedModem modem;
    RealTimeEventLoop loop;
    ScriptedUiServices ui;
    TForm1 form{loop, ui};
};

TEST(EngineE2e, DetectsTheSpeedAndVersion) {
    sim::ModemConfig config = modemWith({});
    sim::SimulatedModem modem(config, sim::LineOptions{57600, false}, {});
    RealTimeEventLoop loop;
    ScriptedUiServices ui;
    TForm1 form{loop, ui};
    form.Port1.Settings().setPortName(modem.slavePath());
    form.ToolButton4.click();
    ASSERT_TRUE(loop.runUntil([&] { return !form.Engine.Timer1.Enabled(); }, Patience));
    EXPECT_EQ(form.StatusBar1.SimpleText(), "Скорость=57600 Bps   Версия: 2.2.05");
    EXPECT_EQ(form.Port1.Settings().BaudRate(), 57600);
    EXPECT_FALSE(form.Port1.Active());
}

TEST(EngineE2e, WrittenConfigurationReadsBackEqual) {
    Line line(modemWith({}));
    line.form.E_RadioNetID.setText("9");
    line.form.Edit5.setText("3");
    line.form.ToolButton1.click();
    line.runToIdle();
    ASSERT_EQ(line.status(), "Write OK");
    const Bytes written = line.form.Engine.WriteImage;

    line.form.E_RadioNetID.setText("1");
    line.form.Edit5.setText("5");
    line.form.ToolButton2.click();
    line.runToIdle();
    ASSERT_EQ(line.status(), "Read OK");
    EXPECT_EQ(line.form.Engine.ReadImage.substr(0, written.size()), written);
    EXPECT_EQ(line.form.E_RadioNetID.Text(), "9");
    EXPECT_EQ(line.form.Edit5.Text(), "3");
}

TEST(EngineE2e, SearchListsEveryReachablePath) {
    // 1 hears 2 and 4; 2 hears 3. Nobody else hears anybody.
    Line line(modemWith({}, "1-2:40, 2-3:30, 1-4:20"));
    line.form.SE_SearchFrom.setValue(1);
    line.form.SE_SearchTO.setValue(4);
    line.form.Button3.click();
    line.runToIdle();
    EXPECT_EQ(line.status(), "поиск окончен");
    std::vector<std::string> paths;
    for (const auto& item : line.form.LV_Neighbours.Items()) paths.push_back(item.Caption);
    EXPECT_EQ(paths, (std::vector<std::string>{"2 ", "4 ", "2 3 "}));
    // The answer time includes the air time both ways.
    EXPECT_GE(std::stoi(line.form.LV_Neighbours.item(2).SubItems.at(0)), 140);
}

TEST(EngineE2e, RemoteReadGoesThroughTheRelayingModem) {
    Line line(modemWith(configuredImage("5", "7"), "1-2:20"));
    line.form.E_customPath1.setText("2");
    line.form.Button7.click();
    line.runToIdle();
    ASSERT_EQ(line.status(), "Установка пути выполнена");

    line.form.CheckBox1.setChecked(true);
    line.form.ToolButton2.click();
    line.runToIdle();
    ASSERT_EQ(line.status(), "Read OK");
    EXPECT_EQ(line.form.E_RadioNetID.Text(), "5");
    EXPECT_EQ(line.form.Edit5.Text(), "7");
}

// With answers lost or garbled on the way, a read either brings the whole image or ends
// with a status text; the fields never see part of an image.
struct FaultCase {
    const char* name;
    sim::FaultOptions faults;
    bool completes;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultyLine : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultyLine, ReadCompletesWithTheRightImageOrFailsWithoutApplyingAny) {
    const Bytes memory = configuredImage("5", "7");
    Line line(modemWith(memory), GetParam().faults);
    line.form.ToolButton2.click();
    line.runToIdle();
    if (GetParam().completes) {
        ASSERT_EQ(line.status(), "Read OK");
        EXPECT_EQ(line.form.Engine.ReadImage.substr(0, memory.size()), memory);
        EXPECT_EQ(line.form.Engine.ReadImage.size(), 511u);
        EXPECT_EQ(line.form.E_RadioNetID.Text(), "5");
    } else {
        EXPECT_EQ(line.status(), "Нет ответа от устройства");
        EXPECT_EQ(line.form.E_RadioNetID.Text(), "1");
        EXPECT_EQ(line.form.Edit5.Text(), "5");
    }
}

FaultCase faults(const char* name, std::uint32_t dropEvery, std::uint32_t corruptEvery,
                 bool completes) {
    return {name, sim::FaultOptions::Every(dropEvery, corruptEvery), completes};
}

// Answers later than the repeat time: the request and its repetition both get answered.
FaultCase late(const char* name, std::uint32_t every) {
    sim::FaultOptions options;
    options.delay.every = every;
    options.delayMs = 3100;
    return {name, options, true};
}

INSTANTIATE_TEST_SUITE_P(EngineE2e, FaultyLine,
                         ::testing::Values(faults("TwoFaultsTwoRetries", 15, 10, true),
                                           faults("RetriesRunOut", 2, 0, false),
                                           late("AnswersLaterThanTheRepeat", 6)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace voz
