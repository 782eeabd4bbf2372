// Archive records and adapter polls over a pseudo-terminal against the simulated 4410.2.
#include <gtest/gtest.h>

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
