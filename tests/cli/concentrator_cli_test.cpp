// vozctl's concentrator commands against the simulated concentrator on a pseudo-terminal.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sim/simulated_concentrator.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

// Reads the whole file as bytes; a missing file gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ConcentratorCliTest : ::testing::TestWithParam<const char*> {
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c;
        c.deviceId = 4;
        // Writes bytes 0x34 then 0x12 at the start of the EPROM image; they set the key that the
        // write-mem test expects.
        c.eprom.replace(0, 2, "\x34\x12", 2);
        c.selfTest[3] = true;
        c.currentRecord = 12;
        c.recordCount = 100;
        return c;
    }

    ConcentratorCliTest() {
        char pattern[] = "/tmp/vozctl_conc_XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~ConcentratorCliTest() override { std::filesystem::remove_all(dir); }

    VozctlResult conc(std::vector<std::string> args) {
        args.insert(args.begin(), "conc");
        // Seven options are appended, and size-6 is the empty slot after -p, which gets the device
        // path. The framing under test goes last, as the value of --framing.
        for (const char* a : {"-p", "", "-b", "115200", "--timeout", "300", "--framing"})
            args.emplace_back(a);
        args[args.size() - 6] = device.slavePath();
        args.emplace_back(GetParam());
        return runVozctl(args);
    }

    std::filesystem::path dir;
    sim::SimulatedConcentrator device{config(), {}, {}};
};

TEST_P(ConcentratorCliTest, VersionClockSelfTestAndRecords) {
    auto r = conc({"version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2.05RC\n");
    // --json splits the same text into major 2, minor 5 and suffix RC.
    r = conc({"version", "--json"});
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json::parse(R"({"text":"2.05RC","major":2,"minor":5,"suffix":"RC"})"));

    r = conc({"set-clock", "2029-07-08 09:10:11"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = conc({"clock", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only the first 16 characters, down to minutes, are compared, so seconds passing between the
    // two commands don't matter.
    EXPECT_EQ(nlohmann::json::parse(r.out)["time"].get<std::string>().substr(0, 16),
              "2029-07-08 09:10");
    // Month 13 is refused as an argument, with exit 2.
    EXPECT_EQ(conc({"set-clock", "2029-13-08 09:10:11"}).exitCode, 2);

    r = conc({"selftest", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(nlohmann::json::parse(r.out)["flags"][3].get<bool>());
    EXPECT_EQ(conc({"record-number"}).out, "12\n");
    EXPECT_EQ(conc({"capacity"}).out, "99\n");
}

TEST_P(ConcentratorCliTest, MemoryRoundTripAndKeyByte) {
    const std::string in = (dir / "in.bin").string(), out = (dir / "out.bin").string();
    {
        std::ofstream f(in, std::ios::binary);
        // The byte value i*3 wraps past 255 for i of 86 and up, so the file covers most of the
        // byte range.
        for (int i = 0; i < 100; ++i) f.put(static_cast<char>(i * 3));
    }
    for (const char* memory : {"ram", "flash", "eprom"}) {
        SCOPED_TRACE(memory);
        // 0x100 and 256 name the same address, so --addr accepts both hex and decimal.
        auto r = conc({"write-mem", "--memory", memory, "--addr", "0x100", in});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        r = conc({"read-mem", "--memory", memory, "--addr", "256", "--count", "100", "-o", out});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readFile(out), readFile(in));
    }
    // 0x12 ^ 0x34 = 0x26 is the device's key; another one is refused.
    EXPECT_EQ(conc({"write-mem", "--memory", "ram", "--addr", "0", "--key", "26", in}).exitCode, 0);
    const auto r = conc({"write-mem", "--memory", "ram", "--addr", "0", "--key", "27", in});
    // The refusal comes from the device as result 102, hence exit 1 rather than the argument error
    // 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("102 некорректные параметры команды"), std::string::npos) << r.err;
}

TEST_P(ConcentratorCliTest, Transit) {
    auto r = conc({"transit", "--channel", "aux", "--hex", "01AB", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The answer equals the bytes sent, "01AB".
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json::parse(R"({"result":0,"text":"OK","status":0,"answer":"01AB"})"));
    r = conc({"transit", "--text", "Hi"});
    // The expected answer is the text's bytes followed by CR LF, in hex.
    EXPECT_EQ(r.out, "48690D0A\n");
    EXPECT_EQ(conc({"transit", "--hex", "0G"}).exitCode, 2);
}

TEST_P(ConcentratorCliTest, SilentDeviceFailsWithTheResult) {
    // --id 9 differs from the simulated device's id 4, so both attempts get no answer.
    const auto r = conc({"version", "--id", "9", "--attempts", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("2 нет ответа от устройства"), std::string::npos) << r.err;
}

// Every test above runs twice, once with ascii framing and once with bin.
INSTANTIATE_TEST_SUITE_P(Framings, ConcentratorCliTest, ::testing::Values("ascii", "bin"));

}  // namespace
}  // namespace voz
