// Archive records and adapter polls over a pseudo-terminal against the simulated 4410.2.
#include <gtest/gtest.h>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "base/realtime_event_loop.h"
#include "devices/zereda.h"
#include "port/port.h"
#include "sim/simulated_archive.h"
#include "sim/simulated_concentrator.h"

namespace voz {
namespace {

constexpr std::uint16_t Corrupted = 12;

sim::ConcentratorConfig archiveConfig() {
    sim::ConcentratorConfig c = sim::DemoArchiveConcentrator();
    c.currentRecord = 40;
    c.archive.start = ParseDateTime("2026-02-01 00:00:00").value();
    c.archive.corruptRecord = Corrupted;
    return c;
}

class ArchiveE2e : public ::testing::TestWithParam<bool> {
  protected:
    ArchiveE2e() {
        port.Settings().setPortName(concentrator.slavePath());
        port.Settings().setBaudRate(115200);
        EXPECT_TRUE(port.Open());
        device.setPort(&port);
        device.DeviceId = 1;
        device.ByteFraming = GetParam();
        device.TimeOutMs = 300;
        device.Transactions = 3;
    }
    ~ArchiveE2e() override {
        device.setPort(nullptr);
        port.Close();
    }

    sim::SimulatedConcentrator concentrator{archiveConfig(), {}, {}};
    RealTimeEventLoop loop;
    TPort port;
    TZereda44102 device{loop};
};

TEST_P(ArchiveE2e, FindReadARangeAndPoll) {
    ASSERT_TRUE(device.ReadConfiguration()) << device.Result().Text;
    ASSERT_EQ(device.Eprom().Adapters.size(), 3u);

    // Four polls an hour: 02:30 is record 10.
    EXPECT_EQ(device.FindRecord(ParseDateTime("2026-02-01 02:30:00").value()), 10);
    EXPECT_EQ(device.FindRecord(ParseDateTime("2026-03-01 00:00:00").value()), -1);
    EXPECT_EQ(device.Result(), results::NoData);

    for (std::int32_t n = 10; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const auto record = device.ReadRecord(n);
        ASSERT_TRUE(record) << device.Result().Text;
        EXPECT_EQ(record->Number, static_cast<std::uint32_t>(n));
        if (n == Corrupted) {
            // Reported with its check bytes, never decoded.
            EXPECT_EQ(device.Result(), (TResultCode{201, "некорректная КС записи"}));
            EXPECT_EQ(record->ComputedCheck, record->StoredCheck + 1);
            EXPECT_TRUE(record->Blocks.empty());
            continue;
        }
        EXPECT_EQ(device.Result(), results::Ok);
        EXPECT_EQ(FormatDateTime(record->Time),
                  FormatDateTime(ParseDateTime("2026-02-01 00:00:00").value() + n / 96.0));
        ASSERT_EQ(record->Blocks.size(), 3u);
        // AT-2 №1's serial number: BCD digits from the record number on, three apart.
        const std::int64_t serial = record->Blocks[0]->Values[0].Value.toInt64();
        EXPECT_EQ(serial % 100, n % 100);
        EXPECT_EQ(record->Blocks[2]->Name, "Эл. сч. ПСЧ-3/4 №7");
    }

    const auto block = device.ReadAdapter(2);
    ASSERT_TRUE(block) << device.Result().Text;
    EXPECT_EQ(block->Values.size(), 7u);
    EXPECT_EQ(block->Values[2].Text, "Тариф 1");
    EXPECT_FALSE(block->Values[2].Value.isBlank());
}

INSTANTIATE_TEST_SUITE_P(Framings, ArchiveE2e, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "bin" : "ascii"; });

}  // namespace
}  // namespace voz

namespace voz {
namespace {

// A 4410.2RC with three AT-2 adapters, a periodic base of adapters 0 and 2 polled every
// quarter of an hour, a journal base and a base kept apart.
std::string rcConfiguration() {
    TZereda44102RCEprom config;
    for (std::uint8_t address : {1, 2, 3}) {
        auto adapter = FindAdapterClass(TConcentratorModel::Zereda44102RC, 12)->Create(&config);
        adapter->Attributes.Code = 12;
        adapter->SetAddress(address);
        adapter->ClearInBase();
        config.Adapters.push_back(std::move(adapter));
    }
    config.Adapters[0]->Parameters[0].InBase = 1;
    config.Adapters[0]->Parameters[1].InBase = 1;
    config.Adapters[2]->Parameters[1].InBase = 1;
    config.Bases[0] = {.Kind = bkPeriodic,
                       .DateFormat = 6,
                       .RecordLength = 6 + 1 + 1 + 6 + 2 + 1,
                       .MaxRecords = 100,
                       .PollCount = 4,
                       .PeriodCode = 3,
                       .AdapterCount = 2,
                       .AdapterBits = {0b101}};
    config.Bases[1] = {.Kind = bkJournal,
                       .DateFormat = 5,
                       .RecordLength = 5 + 9 + 1,
                       .MaxRecords = 100,
                       .PollCount = 1,
                       .PeriodCode = 2};
    config.Bases[2] = {.Kind = bkArchive,
                       .Memory = 1,
                       .StartAddress = 0x1000,
                       .RecordLength = 30,
                       .MaxRecords = 500};
    std::string image;
    EXPECT_TRUE(config.BuildImage(image).ok());
    return image;
}

TEST(RcArchiveE2e, BasesOfEachKind) {
    sim::ConcentratorConfig c;
    const Bytes image = *fromHex(rcConfiguration());
    c.eprom.replace(0, image.size(), image);
    c.currentRecord = 50;
    sim::SimulatedConcentrator concentrator{c, {}, {}};
    RealTimeEventLoop loop;
    TPort port;
    port.Settings().setPortName(concentrator.slavePath());
    ASSERT_TRUE(port.Open());
    TZereda44102RC device(loop);
    device.setPort(&port);
    device.DeviceId = 1;
    device.TimeOutMs = 300;
    ASSERT_TRUE(device.ReadConfiguration()) << device.Result().Text;

    device.Eprom().CurrentBase = 0;
    EXPECT_EQ(device.FindRecord(ParseDateTime("2026-01-01 01:00:00").value()), 4);
    auto record = device.ReadRecord(4);
    ASSERT_TRUE(record) << device.Result().Text;
    EXPECT_EQ(FormatDateTime(record->Time), "2026-01-01 01:00:00");
    ASSERT_EQ(record->Blocks.size(), 3u);
    EXPECT_TRUE(record->Blocks[0] && !record->Blocks[1] && record->Blocks[2]);
    EXPECT_EQ(record->Blocks[0]->Values[0].Value.toInt64() % 100, 4);

    device.Eprom().CurrentBase = 1;
    record = device.ReadRecord(3);
    ASSERT_TRUE(record) << device.Result().Text;
    EXPECT_EQ(FormatDateTime(record->Time), "2026-01-04 00:00:00");
    ASSERT_EQ(record->Blocks.size(), 1u);
    EXPECT_EQ(record->Blocks[0]->Values.size(), 9u);

    device.Eprom().CurrentBase = 2;
    TArchiveInfo info;
    ASSERT_TRUE(device.ArchiveInfo(2, info)) << device.Result().Text;
    EXPECT_EQ(info, (TArchiveInfo{30, 1, 0x1000, 500, 50, 15000}));
    device.setPort(nullptr);
    port.Close();
}

}  // namespace
}  // namespace voz
