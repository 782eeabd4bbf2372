/*
 * Tests vozctl's modem configuration commands, new, edit, show and diff, by running the executable
 * on files in a temporary directory set up for each test. Tests create files with new, change them
 * with edit --set, and inspect show output as text or JSON, or diff output. Checks match exit
 * codes together with exact strings, prefixes or substrings. The failure cases also check that
 * refused edits leave both input and output files as they were.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "vozctl_runner.h"

namespace {

namespace fs = std::filesystem;

struct ConfigCliTest : ::testing::Test {
    // The name includes the process id and the current test's name, so concurrent runs and
    // separate tests never share a directory. It is built when the fixture is constructed, while
    // current_test_info() is available.
    fs::path dir = fs::temp_directory_path() /
                   ("voz_cli_test_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left over from an earlier run with the same name.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    // Returns the file's raw bytes, or an empty string if it cannot be opened.
    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs a command that must succeed and returns its output.
    static std::string ok(const std::vector<std::string>& args) {
        // The check is not fatal, so a failing command still returns its stdout and the test goes
        // on.
        const VozctlResult r = runVozctl(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
};

TEST_F(ConfigCliTest, EditedBandShowsItsFrequency) {
    ok({"new", "-o", path("a.voz")});
    // The edit writes to b.voz, so a.voz keeps the default band of 915.
    ok({"edit", path("a.voz"), "--set", "band_mhz=868", "-o", path("b.voz")});
    const std::string json = ok({"show", path("b.voz"), "--json"});
    EXPECT_NE(json.find("\"band_mhz\": 868,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"frequency_mhz\": 868.0,"), std::string::npos) << json;
    EXPECT_NE(ok({"show", path("b.voz")}).find("frequency_mhz = 868.000\n"), std::string::npos);
    EXPECT_NE(ok({"show", path("a.voz")}).find("band_mhz = 915\n"), std::string::npos);
}

TEST_F(ConfigCliTest, NewWritesTheStartUpFieldsOrThePreset) {
    ok({"new", "-o", path("plain.voz")});
    ok({"new", "--preset", "village", "-o", path("village.voz")});
    const std::string plain = ok({"show", path("plain.voz"), "--json"});
    // These match show --json's exact layout: two-space indentation and routes as an array of
    // strings.
    for (const char* shown : {"\"terminal_baud\": 19200,", "\"auto_reset\": 32,",
                              "\"receive_mode\": \"B\",", "\"routes\": [\n    \"2\"\n  ]"})
        EXPECT_NE(plain.find(shown), std::string::npos) << shown << "\n" << plain;
    const std::string village = ok({"show", path("village.voz"), "--json"});
    for (const char* shown :
         {"\"terminal_baud\": 9600,", "\"auto_reset\": 60,", "\"deviation_khz\": 80,",
          "\"bb_regulation_every_minute\": true,", "\"routes\": [\n    \"1\"\n  ]"})
        EXPECT_NE(village.find(shown), std::string::npos) << shown << "\n" << village;
}

TEST_F(ConfigCliTest, EditSetsEveryKindOfField) {
    ok({"new", "-o", path("a.voz")});
    // With no -o, edit rewrites a.voz itself, as the following show of a.voz proves. Routes split
    // on ';', so a trailing ';' adds an empty route.
    ok({"edit", path("a.voz"), "--set", "routes=3 7 12;5;", "--set", "modem_mode=ADN Mode", "--set",
        "tx_prefilter=false", "--set", "receive_mode=A", "--set", "radio_bitrate=4800", "--set",
        "t_rsend=200", "--set", "radio_address=17"});
    const std::string json = ok({"show", path("a.voz"), "--json"});
    for (const char* shown :
         {"\"routes\": [\n    \"3 7 12\",\n    \"5\",\n    \"\"\n  ]",
          "\"modem_mode\": \"ADN Mode\",", "\"tx_prefilter\": false,", "\"receive_mode\": \"A\",",
          "\"radio_bitrate\": 4800,", "\"t_rsend\": 200,", "\"radio_address\": 17,"})
        EXPECT_NE(json.find(shown), std::string::npos) << shown << "\n" << json;
}

// Each edit sets a valid retry_count before the bad setting. The whole edit must still be refused,
// with neither b.voz written nor a.voz touched.
TEST_F(ConfigCliTest, BadSettingNamesTheKeyAndWritesNothing) {
    ok({"new", "-o", path("a.voz")});
    const std::string before = contentOf(path("a.voz"));
    const struct {
        const char* setting;
        const char* message;
    } cases[] = {
        {"colour=red", "colour: unknown key"},
        {"radio_bitrate=1234", "radio_bitrate: must be one of 1200,"},
        {"frequency_mhz=868", "frequency_mhz: must be from 902.000 to 928.000"},
        {"interface_address=abc", "interface_address: 'abc' is not a valid integer value"},
        {"t_rx_tx=256", "t_rx_tx: must be from 0 to 255"},
        {"routes=3 x", "routes: 'x' is not a valid integer value"},
        {"band_mhz", "band_mhz: expected KEY=VALUE"},
    };
    for (const auto& c : cases) {
        const VozctlResult r = runVozctl({"edit", path("a.voz"), "--set", "retry_count=9", "--set",
                                          c.setting, "-o", path("b.voz")});
        EXPECT_EQ(r.exitCode, 1) << c.setting;
        // rfind with position 0 is true only when stderr begins with the message.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(path("b.voz"))) << c.setting;
    }
    EXPECT_EQ(contentOf(path("a.voz")), before);
}

TEST_F(ConfigCliTest, DiffListsChangedFieldsWithExitCodesLikeDiff) {
    ok({"new", "-o", path("a.voz")});
    ok({"edit", path("a.voz"), "--set", "pkt_end=20", "--set", "routes=3 7", "-o", path("b.voz")});
    // Identical files give empty output and exit 0.
    EXPECT_EQ(ok({"diff", path("a.voz"), path("a.voz")}), "");

    VozctlResult r = runVozctl({"diff", path("a.voz"), path("b.voz")});
    EXPECT_EQ(r.exitCode, 1);
    // Each changed field is listed as "key: old -> new". Exit 1 means the files differ.
    EXPECT_EQ(r.out, "pkt_end: 10 -> 20\nroutes: 2 -> 3 7\n");
    r = runVozctl({"diff", path("a.voz"), path("b.voz"), "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("\"pkt_end\": {\n    \"a\": 10,\n    \"b\": 20\n  }"), std::string::npos)
        << r.out;

    // An unreadable file gives exit 2, and the message starts with that file's path.
    r = runVozctl({"diff", path("a.voz"), path("missing.voz")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.rfind(path("missing.voz") + ": ", 0), 0u) << r.err;
}

TEST_F(ConfigCliTest, UnreadableOrUnwritableFilesFail) {
    // The message names the file and says why.
    VozctlResult r = runVozctl({"show", path("missing.voz")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind(path("missing.voz") + ": ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("No such file"), std::string::npos) << r.err;
    // The output's parent directories do not exist, so new must fail and name the file.
    r = runVozctl({"new", "-o", path("no/such/dir.voz")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind(path("no/such/dir.voz") + ": ", 0), 0u) << r.err;
}

// What is not a configuration file is refused with the command's exit code for trouble.
TEST_F(ConfigCliTest, FilesThatAreNoConfigurationAreRefused) {
    ok({"new", "-o", path("a.voz")});
    // A readable text file that holds no configuration.
    std::ofstream(path("passwd")) << "root:x:0:0:root:/root:/bin/bash\n";
    VozctlResult r = runVozctl({"show", path("passwd")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, path("passwd") + ": файл не содержит конфигурацию модема\n");
    EXPECT_EQ(runVozctl({"edit", path("passwd"), "--set", "retry_count=3"}).exitCode, 1);
    // show and edit exit with 1 for such a file, but diff uses 2 for trouble.
    EXPECT_EQ(runVozctl({"diff", path("a.voz"), path("passwd")}).exitCode, 2);
}

TEST_F(ConfigCliTest, EmptyOutputNameIsRefusedInsteadOfOverwritingTheInput) {
    ok({"new", "-o", path("a.voz")});
    const std::string before = ok({"show", path("a.voz")});
    // An empty -o is refused rather than taken as "no output name", so a.voz keeps its contents.
    const VozctlResult r = runVozctl({"edit", path("a.voz"), "--set", "retry_count=3", "-o", ""});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ok({"show", path("a.voz")}), before);
}

}  // namespace
