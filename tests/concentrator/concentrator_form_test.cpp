#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "base/memory_settings_store.h"
#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "concentrator/concentrator_form.h"
#include "concentrator/sample_configuration.h"
#include "terminal/concentrator_port.h"

namespace voz {
namespace {

// The simulated concentrator's clock counts from the computer's time 0 (1970-01-01); the
// computer's clock of these tests stands still at Now.
constexpr TDateTime Epoch = 25569.0;
const TDateTime Now = *ParseDateTime("2026-03-01 12:00:00");

// The concentrator window's form on a port whose far end is a simulated concentrator that
// answers at once; the line is shared with another party, as the modem engine shares it.
struct ConcentratorFormTest : ::testing::Test {
    // Device id 7 matches the simulator's, and the bar passes its 2 attempts and 500 ms timeout to
    // each device it runs.
    ConcentratorFormTest() {
        port.behaviour = sim::ConcentratorBehaviour(config());
        form.Bar.SE_DeviceId.setValue(7);
        form.Bar.SE_Attempts.setValue(2);
        form.Bar.SE_TimeOut.setValue(500);
    }
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c;
        c.deviceId = 7;
        // Days from Epoch to Now, turned into milliseconds, put the simulated clock at the form's
        // Now. The extra 42 000 ms is why the clock reads 42 seconds ahead.
        c.clockOffsetMs = std::llround((Now - Epoch) * MsPerDay) + 42'000;
        // The archive-state test expects these as the record number 99 and the capacity 499.
        c.currentRecord = 99;
        c.recordCount = 500;
        return c;
    }
    // Replaces the simulator behind the port; the form and its line are kept.
    void reconfigure(const sim::ConcentratorConfig& c) {
        port.behaviour = sim::ConcentratorBehaviour(c);
    }
    // The buttons every page opens and closes with the bar's ActionsOpen.
    std::vector<Button*> actions() {
        return {&form.DevicePage.VersionButton, &form.DevicePage.ReadClockButton,
                &form.DevicePage.SetClockButton, &form.DevicePage.BasesButton,
                &form.PollPage.PollButton};
    }
    void expectActions(bool open) {
        for (Button* b : actions()) EXPECT_EQ(b->Enabled(), open) << b->Name();
    }

    VirtualEventLoop loop;
    ScriptedUiServices ui;
    test::ConcentratorPort port;
    LineUse line;
    // The form's clock always returns Now, so setting the device clock and reading it back gives a
    // difference of zero.
    TConcentratorForm form{loop, ui, &port, line, [] { return Now; }};
    // Only its address is used, as the identity of the other party on the line.
    const int modem = 0;  // another party on the line
};

TEST_F(ConcentratorFormTest, ARunHoldsTheLineAndClosesEveryActionUntilItEnds) {
    bool ran = false;
    form.Bar.Run([&](TZereda& device) {
        ran = true;
        // Inside the run the line is held by the form, so it counts as held against the modem.
        EXPECT_TRUE(line.HeldByOther(&modem));
        EXPECT_TRUE(form.Bar.Busy());
        EXPECT_TRUE(form.Bar.StopButton.Enabled());
        EXPECT_TRUE(form.Bar.Progress.Visible());
        EXPECT_FALSE(form.Bar.CB_Model.Enabled());
        expectActions(false);
        EXPECT_EQ(device.DeviceId, 7);
        EXPECT_EQ(device.Transactions, 2);
        EXPECT_EQ(device.TimeOutMs, 500u);
        // The text of this result becomes the status line once the run ends.
        return TResultCode{0, "готово"};
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(line.Holder(), nullptr);
    EXPECT_EQ(form.Bar.StatusLine.SimpleText(), "готово");
    EXPECT_FALSE(form.Bar.StopButton.Enabled());
    EXPECT_FALSE(form.Bar.Progress.Visible());
    expectActions(true);
}

TEST_F(ConcentratorFormTest, NothingRunsWhileAnotherPartyHoldsTheLine) {
    ASSERT_TRUE(line.Claim(&modem));
    expectActions(false);
    // Enabling the button by hand shows that the click itself checks the line.
    form.DevicePage.VersionButton.setEnabled(true);  // as if the view had kept it open
    form.DevicePage.VersionButton.click();
    EXPECT_TRUE(port.requests.empty());
    EXPECT_EQ(form.Bar.StatusLine.SimpleText(), TConnectionBar::LineBusyText);
    line.Release(&modem);
    expectActions(true);
    form.DevicePage.VersionButton.click();
    EXPECT_EQ(form.DevicePage.L_Version.Caption(), "2.05RC");
}

TEST_F(ConcentratorFormTest, FailuresEndTheRunWithTheirReasonAndFreeTheLine) {
    // A thrown exception ends the run with code 1 and the exception's message, and the line is
    // freed.
    form.Bar.Run([](TZereda&) -> TResultCode { throw std::runtime_error("сбой"); });
    EXPECT_EQ(form.Bar.StatusLine.SimpleText(), "1 сбой");
    EXPECT_EQ(line.Holder(), nullptr);

    // Nobody answers another device id: the engine's result, with its code.
    form.Bar.SE_DeviceId.setValue(8);
    form.DevicePage.VersionButton.click();
    EXPECT_EQ(form.DevicePage.L_Version.Caption(), "");
    EXPECT_FALSE(form.Bar.StatusLine.SimpleText().empty());
    EXPECT_NE(form.Bar.StatusLine.SimpleText().find(' '), std::string::npos);
    EXPECT_EQ(line.Holder(), nullptr);
    expectActions(true);
}

TEST_F(ConcentratorFormTest, StopCancelsTheRequestAndStaysRequestedUntilTheNextRun) {
    port.answering = false;
    form.Bar.Run([&](TZereda& device) {
        // Posted to the loop, the click runs while ReadVersion is waiting for an answer that never
        // comes.
        loop.post([&] { form.Bar.StopButton.click(); });
        TVersion version;
        device.ReadVersion(version);
        EXPECT_TRUE(form.Bar.StopRequested());
        return device.Result();
    });
    // The second of the two attempts is never sent.
    EXPECT_EQ(port.requests.size(), 1u);  // cancelled during the first attempt
    EXPECT_TRUE(form.Bar.StopRequested());
    // Starting a new run clears the stop request.
    form.Bar.Run([&](TZereda&) {
        EXPECT_FALSE(form.Bar.StopRequested());
        return results::Ok;
    });
}

TEST_F(ConcentratorFormTest, AnotherModelMakesANewDeviceAndTellsThePages) {
    int told = 0;
    Subscription<> change(form.Bar.OnConfigurationChange, [&] { ++told; });
    // The form starts on the RC model.
    EXPECT_EQ(form.Bar.Device().model(), zereda::Model::Zereda44102RC);
    // Choosing the model by its text builds a new device and sends one configuration change.
    form.Bar.CB_Model.setText("4410.2");
    EXPECT_EQ(form.Bar.Model(), zereda::Model::Zereda44102);
    EXPECT_EQ(form.Bar.Device().model(), zereda::Model::Zereda44102);
    EXPECT_EQ(told, 1);
}

TEST_F(ConcentratorFormTest, TheDevicePageShowsVersionClockAndArchiveState) {
    form.DevicePage.VersionButton.click();
    EXPECT_EQ(form.DevicePage.L_Version.Caption(), "2.05RC");
    EXPECT_EQ(form.Bar.StatusLine.SimpleText(), "Версия: 2.05RC");

    form.DevicePage.ReadClockButton.click();
    EXPECT_EQ(form.DevicePage.L_Clock.Caption(), "2026-03-01 12:00:42");
    EXPECT_EQ(form.DevicePage.L_ClockDifference.Caption(), "Разница: +42 с");

    // Setting it to the computer's time leaves no difference.
    form.DevicePage.SetClockButton.click();
    form.DevicePage.ReadClockButton.click();
    EXPECT_EQ(form.DevicePage.L_ClockDifference.Caption(), "Разница: +0 с");

    form.DevicePage.ArchiveStateButton.click();
    EXPECT_EQ(form.DevicePage.L_RecordNumber.Caption(), "99");
    EXPECT_EQ(form.DevicePage.L_RecordCapacity.Caption(), "499");
}

TEST_F(ConcentratorFormTest, SelfTestFlagsAreListedByTheirChecks) {
    struct Case {
        const char* model;
        zereda::Model simulated;
        std::size_t checks;
    };
    // The 4410.2 lists 5 checks and the RC 16. Simulator flag 1 alone is set, so only the item
    // captioned byte 1, bit 1 should read yes.
    for (const Case& c : {Case{"4410.2", zereda::Model::Zereda44102, 5},
                          Case{"4410.2RC", zereda::Model::Zereda44102RC, 16}}) {
        SCOPED_TRACE(c.model);
        sim::ConcentratorConfig simulated = config();
        simulated.model = c.simulated;
        simulated.selfTest[1] = true;
        reconfigure(simulated);
        form.Bar.CB_Model.setText(c.model);
        form.DevicePage.ReadSelfTestButton.click();
        const auto& items = form.DevicePage.LV_SelfTest.Items();
        ASSERT_EQ(items.size(), c.checks);
        for (const auto& item : items) {
            const bool second = item.Caption == "Байт 1, бит 1";
            EXPECT_EQ(item.SubItems.at(0), second ? "да" : "нет") << item.Caption;
        }
    }
}

TEST_F(ConcentratorFormTest, BasesOfTheConfigurationAreReportedOneRowEach) {
    sim::ConcentratorConfig simulated = config();
    simulated.model = zereda::Model::Zereda44102;
    reconfigure(simulated);
    form.Bar.CB_Model.setText("4410.2");
    // No configuration has been read yet, so the maximum record count is set here by hand.
    form.Bar.Configuration().MaxRecords = 500;  // as a configuration read says
    form.DevicePage.BasesButton.click();
    // A caption row and one row for the single base.
    ASSERT_EQ(form.DevicePage.SG_BaseInfo.RowCount(), 2) << form.Bar.StatusLine.SimpleText();
    EXPECT_EQ(form.DevicePage.SG_BaseInfo.Cells(0, 1), "0");
    // Column 4 holds the maximum record count and column 5 the simulator's current record.
    EXPECT_EQ(form.DevicePage.SG_BaseInfo.Cells(4, 1), "500");
    EXPECT_EQ(form.DevicePage.SG_BaseInfo.Cells(5, 1), "99");
}

// Each base is asked as the configuration's current base, which the device answers for; a
// kind-4 base answers for itself, the others from their descriptors.
TEST_F(ConcentratorFormTest, EveryBaseOfTheRadioModelIsReportedAsItself) {
    auto sample = test::SampleConfiguration(zereda::Model::Zereda44102RC);
    // Base 1 is a kind-4 archive in memory 1, starting at 0x1000, which the grid shows as 4096.
    dynamic_cast<TZereda44102RCEprom&>(*sample).Bases[1] = {.Kind = bkArchive,
                                                            .Memory = 1,
                                                            .StartAddress = 0x1000,
                                                            .RecordLength = 30,
                                                            .MaxRecords = 500};
    sim::ConcentratorConfig simulated = config();
    simulated.model = zereda::Model::Zereda44102RC;
    ASSERT_TRUE(test::StoreConfiguration(simulated, *sample).ok());
    reconfigure(simulated);
    form.Bar.CB_Model.setText("4410.2RC");
    const StringGrid& grid = form.DevicePage.SG_BaseInfo;
    const auto expectBothBases = [&] {
        ASSERT_EQ(grid.RowCount(), 3) << form.Bar.StatusLine.SimpleText();
        // The last column equals the record length times the maximum records: 40 × 100 = 4000 for
        // base 0 and 30 × 500 = 15000 for base 1.
        const std::vector<std::vector<std::string>> expected{
            {"0", "40", "0", "0", "100", "99", "4000"},
            {"1", "30", "1", "4096", "500", "99", "15000"},
        };
        for (std::size_t row = 0; row < expected.size(); ++row)
            for (std::size_t col = 0; col < expected[row].size(); ++col)
                EXPECT_EQ(grid.Cells(static_cast<int>(col), static_cast<int>(row) + 1),
                          expected[row][col])
                    << "row " << row << ", column " << col;
    };

    // No configuration yet: it is read first, for where the bases are.
    form.DevicePage.BasesButton.click();
    expectBothBases();
    auto& read = dynamic_cast<TZereda44102RCEprom&>(form.Bar.Configuration());
    // The sample configuration's three adapters show that a configuration read came first.
    EXPECT_EQ(read.Adapters.size(), 3u);

    // The user's current base is kept.
    read.CurrentBase = 1;
    form.DevicePage.BasesButton.click();
    expectBothBases();
    EXPECT_EQ(read.CurrentBase, 1);

    // A configuration without bases has nothing to ask.
    read.Bases = {};
    form.DevicePage.BasesButton.click();
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_NE(form.Bar.StatusLine.SimpleText().find("нет используемых баз"), std::string::npos)
        << form.Bar.StatusLine.SimpleText();
}

TEST_F(ConcentratorFormTest, ThePollPageShowsTheAdaptersValuesWithUnits) {
    sim::ConcentratorConfig simulated = config();
    simulated.model = zereda::Model::Zereda44102;
    form.Bar.CB_Model.setText("4410.2");
    EXPECT_TRUE(form.PollPage.CB_Adapter.Items().empty());
    TZereda44102Eprom& configuration = form.Bar.Configuration();
    // An adapter of class 2 with code 2, stored in the simulator so that polling it gets an
    // answer.
    auto adapter = FindAdapterClass(TConcentratorModel::Zereda44102, 2)->Create(&configuration);
    adapter->Attributes.Code = 2;
    configuration.Adapters.push_back(std::move(adapter));
    ASSERT_TRUE(test::StoreConfiguration(simulated, configuration).ok());
    reconfigure(simulated);
    // The notification refills the adapter list from the configuration and selects its first
    // adapter.
    form.Bar.OnConfigurationChange();
    ASSERT_EQ(form.PollPage.CB_Adapter.Items().size(), 1u);
    EXPECT_EQ(form.PollPage.CB_Adapter.ItemIndex(), 0);

    form.PollPage.PollButton.click();
    const auto& values = form.PollPage.LV_Values.Items();
    ASSERT_FALSE(values.empty()) << form.Bar.StatusLine.SimpleText();
    bool withUnit = false;
    // At least one value is shown with a unit.
    for (const auto& v : values) withUnit = withUnit || !v.SubItems.at(1).empty();
    EXPECT_TRUE(withUnit);
    EXPECT_FALSE(form.PollPage.L_PollTime.Caption().empty());
}

TEST_F(ConcentratorFormTest, AutomaticPollsFollowThePeriodAndWaitForAFreeLine) {
    // The adapter list is filled directly; no configuration is stored for it.
    form.PollPage.CB_Adapter.setItems({"0: test"});
    form.PollPage.CB_Adapter.setItemIndex(0);
    form.PollPage.SE_PollPeriod.setValue(5);
    form.PollPage.CB_AutoPoll.setChecked(true);
    // One period of 5 s gives the first automatic poll.
    loop.advance(5000);
    const std::size_t first = port.requests.size();
    EXPECT_GT(first, 0u);
    ASSERT_TRUE(line.Claim(&modem));
    // While the modem holds the line, that period's poll sends nothing.
    loop.advance(5000);
    EXPECT_EQ(port.requests.size(), first);
    line.Release(&modem);
    form.PollPage.CB_AutoPoll.setChecked(false);
    // With automatic polling off, no requests are sent over four more periods.
    loop.advance(20000);
    EXPECT_EQ(port.requests.size(), first);
}

TEST_F(ConcentratorFormTest, SettingsComeBackInANewWindow) {
    MemorySettingsStore store;
    form.Bar.CB_Model.setText("4410.2");
    form.Bar.SE_DeviceId.setValue(12);
    form.Bar.CB_Framing.setText("BIN");
    form.Bar.E_Password.setText("secret1");
    form.Pages.setActivePageIndex(3);
    form.PollPage.SE_PollPeriod.setValue(30);
    form.ArchivePage.SE_From.setValue(1200);
    form.ArchivePage.SE_To.setValue(1499);
    FormPlacement placement;
    placement.NormPos = {10, 20, 810, 620};
    form.SaveSettings(store, placement);

    // A second form over the same loop, port and line, without the fixed clock.
    TConcentratorForm again{loop, ui, &port, line};
    const auto restored = again.LoadSettings(store);
    ASSERT_TRUE(restored.has_value());
    // The window placement is returned to the caller.
    EXPECT_EQ(restored->NormPos, placement.NormPos);
    EXPECT_EQ(again.Bar.Device().model(), zereda::Model::Zereda44102);
    EXPECT_EQ(again.Bar.SE_DeviceId.IntValue(), 12);
    EXPECT_EQ(again.Bar.CB_Framing.Text(), "BIN");
    // The attempts value comes from the first form's fixture setting of 2.
    EXPECT_EQ(again.Bar.SE_Attempts.IntValue(), 2);
    EXPECT_EQ(again.Pages.ActivePageIndex(), 3);
    EXPECT_EQ(again.PollPage.SE_PollPeriod.IntValue(), 30);
    EXPECT_EQ(again.ArchivePage.SE_From.IntValue(), 1200);
    EXPECT_EQ(again.ArchivePage.SE_To.IntValue(), 1499);
    // The password is not kept in the settings.
    EXPECT_EQ(again.Bar.E_Password.Text(), "");
}

}  // namespace
}  // namespace voz
