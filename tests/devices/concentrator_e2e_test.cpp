// Concentrator devices over a pseudo-terminal against the simulated concentrator, in real time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/realtime_event_loop.h"
#include "devices/zereda.h"
#include "port/port.h"
#include "sim/simulated_concentrator.h"

namespace voz {
namespace {

using namespace zereda;

// Line speed for the pseudo-terminal port.
constexpr int Baud = 115200;

struct Case {
    const char* name;
    bool byteFraming;
    // Faults the simulated concentrator injects into its exchanges.
    sim::FaultOptions faults;
    // Noise setting passed as the first line option.
    std::uint32_t noise;
};

// Both framings, each clean and with faults and noise, four runs per test.
const Case Cases[] = {
    {"ascii", false, {}, 0},
    {"bin", true, {}, 0},
    {"ascii with drops, corruption and noise", false, sim::FaultOptions::Every(3, 4), 7},
    {"bin with drops, corruption and noise", true, sim::FaultOptions::Every(3, 4), 7},
};

class ConcentratorE2e : public ::testing::TestWithParam<Case> {
  protected:
    // dumpDir is declared before concentrator, so it is set first and line() can create it.
    // Process id and fixture address keep parallel runs apart.
    ConcentratorE2e()
        : dumpDir(std::filesystem::temp_directory_path() /
                  ("voz-conc-" + std::to_string(::getpid()) + "-" +
                   std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
          concentrator(config(), line(), GetParam().faults) {
        port.Settings().setPortName(concentrator.slavePath());
        port.Settings().setBaudRate(Baud);
        EXPECT_TRUE(port.Open());
        device.setPort(&port);
        // Device id 3 and serial 0xBEEF match the simulated concentrator's id and the first two
        // bytes of its EPROM.
        device.DeviceId = 3;
        device.ByteFraming = GetParam().byteFraming;
        device.TimeOutMs = 150;
        // 150 ms time-outs with six transactions leave room to retry dropped or corrupted frames.
        device.Transactions = 6;
        device.Eprom().SerialNumber = 0xBEEF;
    }
    ~ConcentratorE2e() override {
        device.setPort(nullptr);
        port.Close();
        // The dump files written by the simulator are removed with their directory.
        std::filesystem::remove_all(dumpDir);
    }

    sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c;
        c.deviceId = 3;
        // The simulated clock runs an hour ahead, which VersionAndClock checks.
        c.clockOffsetMs = 3600 * 1000;
        c.eprom.replace(0, 2, LittleEndian(0xBEEF, 2));
        // Flash holds a repeating pattern of 251 byte values, so it is not empty.
        for (std::size_t i = 0; i < c.flash.size(); ++i) c.flash[i] = static_cast<char>(i % 251);
        return c;
    }
    sim::ConcentratorLineOptions line() {
        std::filesystem::create_directories(dumpDir);
        // The dump directory must exist before the concentrator writes its memory images into it.
        return {GetParam().noise, 0, 0, dumpDir.string()};
    }
    Bytes dumped(const char* name) {
        std::ifstream in(dumpDir / name, std::ios::binary);
        // Whole dump file, read as binary.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Declared in construction order: the concentrator needs the dump directory, and the device
    // needs the loop.
    std::filesystem::path dumpDir;
    sim::SimulatedConcentrator concentrator;
    RealTimeEventLoop loop;
    TPort port;
    TZereda44102RC device{loop};
};

TEST_P(ConcentratorE2e, VersionAndClock) {
    TVersion v;
    ASSERT_TRUE(device.ReadVersion(v)) << device.Result().Text;
    EXPECT_EQ(v.Text, "2.05RC");
    const TDateTime before = NowDateTime();
    const TDateTime t = device.ReadClock();
    ASSERT_TRUE(device.Result().ok()) << device.Result().Text;
    // The simulated clock runs an hour ahead.
    EXPECT_NEAR((t - before) * 24.0, 1.0, 0.01);
    const TDateTime set = *EncodeDateTime({2031, 5, 6, 7, 8, 9, 0});
    ASSERT_TRUE(device.SetClock(set)) << device.Result().Text;
    // Read back within 5 s of the value set, days times 86400 seconds.
    EXPECT_NEAR((device.ReadClock() - set) * 86400.0, 0.0, 5.0);
}

TEST_P(ConcentratorE2e, MemoryOfEveryKind) {
    // Faults cost a time-out each: keep those runs short.
    const bool faults = GetParam().faults.drop.every != 0;
    Bytes data;
    for (int i = 0; i < (faults ? 40 : 300); ++i)
        data += static_cast<char>(i % 3 == 0 ? 0 : (i * 13) & 0xFF);
    const struct {
        MemoryKind kind;
        const char* file;
    } memories[] = {{MemoryKind::Ram, "ram.bin"},
                    {MemoryKind::Flash, "flash.bin"},
                    {MemoryKind::Eprom, "eprom.bin"}};
    for (const auto& m : memories) {
        SCOPED_TRACE(MemoryName(m.kind));
        const auto memory = static_cast<std::uint8_t>(m.kind);
        // Each kind of memory is written at 0x40, read back through the device and also checked
        // against the simulator's dump of that memory from the same offset.
        device.WriteBlocks(0x40, toHex(data), memory, static_cast<std::uint32_t>(data.size()));
        ASSERT_TRUE(device.Result().ok()) << device.Result().Text;
        std::string read;
        device.ReadBlocks(0x40, static_cast<std::uint32_t>(data.size()), read, memory);
        ASSERT_TRUE(device.Result().ok()) << device.Result().Text;
        EXPECT_EQ(read, toHex(data));
        EXPECT_EQ(dumped(m.file).substr(0x40, data.size()), data);
    }
}

TEST_P(ConcentratorE2e, Transit) {
    const Bytes frame = fromHex("01021B000D0A").value();
    // The simulated concentrator's transit answer must equal the frame sent.
    const TTransitCmdResult r = device.TransitCmd(7, 9600, 9600, 2, 0, 100, 0xFF, 0, frame);
    ASSERT_TRUE(r.ResultCode.ok()) << r.ResultCode.Text;
    EXPECT_EQ(r.Answer, frame);
}

INSTANTIATE_TEST_SUITE_P(Framings, ConcentratorE2e, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // gtest parameter names allow only letters, digits and underscores,
                             // so other characters become underscores.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace voz
