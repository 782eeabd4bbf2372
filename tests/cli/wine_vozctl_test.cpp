// vozctl.exe, the Windows build, under wine against the simulated modem. Wine opens COMn
// through the link "comn" in its prefix's dosdevices folder; here that link leads to the
// modem's pseudo-terminal. Runs when VOZCTL_WINE names vozctl.exe and WINEPREFIX the wine
// prefix (scripts/test-windows sets both); skipped otherwise.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "sim/simulated_modem.h"
#include "support/temp_dir.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

namespace fs = std::filesystem;

constexpr unsigned Baud = 57600;
const std::string BaudArg = std::to_string(Baud);

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A Linux path as the Windows program sees it, on wine's drive Z:.
std::string windowsPath(const fs::path& path) {
    std::string text = "Z:" + path.string();
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

class WineVozctl : public testing::Test {
  protected:
    void SetUp() override {
        const char* exe = std::getenv("VOZCTL_WINE");
        const char* prefix = std::getenv("WINEPREFIX");
        if (exe == nullptr || prefix == nullptr)
            GTEST_SKIP() << "VOZCTL_WINE and WINEPREFIX name no Windows build to run";
        const char* wine = std::getenv("WINE");
        wine_ = wine != nullptr ? wine : "/usr/bin/wine";
        exe_ = exe;
        ASSERT_TRUE(dir_.ok());
        // The pseudo-terminal's number is unique while it is open, so parallel tests never
        // share a COM name.
        const std::string pts = fs::path(modem_.slavePath()).filename().string();
        port_ = "COM" + std::to_string(100 + std::stoi(pts));
        link_ = fs::path(prefix) / "dosdevices" / ("com" + std::to_string(100 + std::stoi(pts)));
        std::error_code ignored;
        fs::remove(link_, ignored);
        fs::create_symlink(modem_.slavePath(), link_);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!link_.empty()) fs::remove(link_, ignored);
    }

    VozctlResult vozctl(std::vector<std::string> args) {
        args.insert(args.begin(), exe_);
        return runProgram(wine_.c_str(), args);
    }
    std::string file(const char* name) const { return windowsPath(dir_.path() / name); }

    static sim::ModemConfig config() {
        sim::ModemConfig c;
        c.address = 1;
        c.memorySize = 4096;
        return c;
    }

    sim::SimulatedModem modem_{config(), {Baud, false}, {}};
    test::TempDir dir_;
    std::string wine_;
    std::string exe_;
    std::string port_;
    fs::path link_;
};

TEST_F(WineVozctl, DetectFindsTheModemsSpeedAndVersion) {
    const auto r = vozctl({"detect", "-p", port_, "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json({{"baud", Baud}, {"version", "2.2.05"}}));
}

TEST_F(WineVozctl, WrittenConfigurationReadsBackUnchanged) {
    ASSERT_EQ(vozctl({"new", "--preset", "village", "-o", file("a.voz")}).exitCode, 0);
    const auto write = vozctl({"write", "-p", port_, "-b", BaudArg, "--verify", file("a.voz")});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_NE(write.err.find("Verified"), std::string::npos) << write.err;

    const auto read = vozctl({"read", "-p", port_, "-b", BaudArg, "-o", file("b.voz")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    const std::string written = readFile(dir_.path() / "a.voz");
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(readFile(dir_.path() / "b.voz"), written);
}

TEST_F(WineVozctl, MissingPortIsReportedWithTheSystemsReason) {
    const auto r = vozctl({"detect", "-p", "COM99", "--json"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("COM99"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace voz
