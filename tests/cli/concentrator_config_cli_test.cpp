// vozctl's configuration commands: building images from JSON, showing and checking files, and
// reading, changing and writing a 4410.2 configuration on the simulated concentrator.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "sim/simulated_concentrator.h"
#include "support/temp_dir.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

using Json = nlohmann::ordered_json;

// Reads the whole file as raw bytes. A missing file yields an empty string, so the comparison that
// follows fails instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file. The temporary stream is flushed and closed at the end of this
// statement, so the file is complete before vozctl is run.
void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// Input for the build tests. The third adapter has all 40 bits of in_base set, since 1099511627775
// is 2^40 − 1. Code 250 keeps that value here, while code 1 with the same value is refused in
// BuildRefusesWhatTheImageCannotHold.
const char* const BaseJson = R"({
  "model": "4410.2",
  "serial_number": 4660,
  "polls_per_hour": 4,
  "schedule": ["06:00", "21:30"],
  "schedule_marks": [false, true],
  "has_text": true,
  "text": "Котельная №2",
  "clock_correction": -12,
  "summer_switch": null,
  "adapters": [
    {"code": 1, "address": 5, "channel": 2, "in_base": 5},
    {"code": 6, "address": 9, "settings": "0102030405060708090A0B0C0D0E0F101112131415"},
    {"code": 250, "address": 3, "in_base": 1099511627775}
  ]
})";

// Each test gets a fresh temporary directory from dir. Its helpers write JSON, images and
// read-back files there under the names the tests pass in.
class ConcConfigCli : public ::testing::Test {
  protected:
    VozctlResult vozctl(std::vector<std::string> args) { return runVozctl(args); }

    // Builds the JSON into a file and returns its image text.
    std::string build(const std::string& json, const std::string& name) {
        // The input goes to name.json and the image to name.cfg. A failed build is recorded but
        // not fatal, so the caller still gets whatever name.cfg holds, which is empty if it was
        // never written.
        writeFile(dir.file(name + ".json"), json);
        const VozctlResult r = vozctl(
            {"conc", "config", "build", dir.file(name + ".json"), "-o", dir.file(name + ".cfg")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return readFile(dir.file(name + ".cfg"));
    }

    // Runs show with --json. On failure it returns a null Json rather than letting Json::parse
    // throw on empty output, so the lookups that follow simply compare unequal.
    Json show(const std::string& file) {
        const VozctlResult r =
            vozctl({"conc", "config", "show", file, "--model", "4410.2", "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0 ? Json::parse(r.out) : Json();
    }

    test::TempDir dir;
};

TEST_F(ConcConfigCli, ShowOfABuiltImageBuildsTheSameImage) {
    const std::string image = build(BaseJson, "base");
    // The image is hex text with two characters per byte, so it holds 4480 bytes. The next check
    // allows only uppercase digits, with no line breaks or spaces.
    ASSERT_EQ(image.size(), 2u * 4480);
    EXPECT_EQ(image.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const Json shown = show(dir.file("base.cfg"));
    EXPECT_EQ(shown["text"], "Котельная №2");
    EXPECT_EQ(shown["clock_correction"], -12);
    EXPECT_EQ(shown["summer_switch"], nullptr);
    EXPECT_EQ(shown["schedule"][1], "21:30");
    // show reports fields the input never gave, such as schedule_count, class and caption. The
    // final round trip needs build to accept them back unchanged.
    EXPECT_EQ(shown["schedule_count"], 3);
    ASSERT_EQ(shown["adapters"].size(), 3u);
    EXPECT_EQ(shown["adapters"][0]["class"], "TCT24Adapter");
    EXPECT_EQ(shown["adapters"][0]["caption"], "Zereda 4410.3 CT24x3 №5");
    EXPECT_EQ(shown["adapters"][0]["in_base"], 5);
    // Adapter code 250 has no class name and is shown as null, yet its 40-bit in_base survives the
    // round trip.
    EXPECT_EQ(shown["adapters"][2]["class"], nullptr);
    EXPECT_EQ(shown["adapters"][2]["in_base"], 1099511627775ULL);
    // Building the shown JSON must reproduce the original image character for character.
    EXPECT_EQ(build(shown.dump(), "again"), image);

    // Without --json, show prints plain "key: value" lines.
    const VozctlResult text =
        vozctl({"conc", "config", "show", dir.file("base.cfg"), "--model", "4410.2"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("serial_number: 4660\n"), std::string::npos) << text.out;
}

TEST_F(ConcConfigCli, CheckReportsTheParseResult) {
    std::string image = build(BaseJson, "base");
    struct Case {
        const char* name;
        std::string contents;
        const char* out;
        int exitCode;
    };
    std::string badSum1 = image;
    // Swaps the first hex digit of byte 255 between '0' and '1', so the character always changes
    // whatever it was.
    badSum1[2 * 255] = badSum1[2 * 255] == '0' ? '1' : '0';
    std::string badSum2 = image;
    // The same flip at byte 4352 draws a different message from the first, ending in "!". Both
    // corruptions exit with 1.
    badSum2[2 * 4352] = badSum2[2 * 4352] == '0' ? '1' : '0';
    std::string lower = image;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // check accepts lowercase hex, a line break inside the text, and the raw binary bytes that
    // fromHex gives. All three parse as "0 OK".
    const Case cases[] = {
        {"good", image, "0 OK\n", 0},
        {"lower case with a line break", lower.substr(0, 100) + "\n" + lower.substr(100), "0 OK\n",
         0},
        {"raw dump", *fromHex(image), "0 OK\n", 0},
        {"checksum 1", badSum1, "1 Неверная контрольная сумма конфигурации\n", 1},
        {"checksum 2", badSum2, "1 Неверная контрольная сумма конфигурации!\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir.file("c.cfg"), c.contents);
        const VozctlResult r =
            vozctl({"conc", "config", "check", dir.file("c.cfg"), "--model", "4410.2"});
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    }
}

// A refused build must exit with 2, name the offending field or reason on stderr, and leave no
// output file behind.
TEST_F(ConcConfigCli, BuildRefusesWhatTheImageCannotHold) {
    struct Case {
        const char* name;
        std::string json;
        const char* errPart;
    };
    const Case cases[] = {
        {"unknown key", R"({"model": "4410.2", "serial": 1})", "serial: unknown key"},
        {"out of range", R"({"model": "4410.2", "net_number": 256})", "net_number"},
        {"text too long",
         R"({"model": "4410.2", "has_text": true, "text": ")" + std::string(300, 'x') + R"("})",
         "текст"},
        {"class and code disagree",
         R"({"model": "4410.2", "adapters": [{"code": 1, "class": "TADN8Adapter"}]})",
         "adapters[0].class"},
        {"bit of a parameter the adapter lacks",
         R"({"model": "4410.2", "adapters": [{"code": 1, "in_base": 1099511627775}]})",
         "adapters[0].in_base"},
        {"clock correction", R"({"model": "4410.2", "clock_correction": 5001})", "коррекция"},
        {"not JSON", "{", "parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir.file("x.json"), c.json);
        const VozctlResult r =
            vozctl({"conc", "config", "build", dir.file("x.json"), "-o", dir.file("x.cfg")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        // All cases share x.cfg, so this also shows that no earlier case left the file behind.
        EXPECT_FALSE(std::filesystem::exists(dir.file("x.cfg")));
    }
}

// Read, change one adapter's address, write with verification and read again, in both
// framings, on a simulated 4410.2.
class ConcConfigCliOnDevice : public ConcConfigCli,
                              public ::testing::WithParamInterface<const char*> {
  protected:
    // Puts "conc config" before the given subcommand and appends the connection options after it.
    // start() must run first, because device is dereferenced here. GetParam() picks the framing,
    // "ascii" or "bin".
    VozctlResult conc(std::vector<std::string> args) {
        args.insert(args.begin(), {"conc", "config"});
        for (const std::string a : {"-p", device->slavePath().c_str(), "--model", "4410.2", "-b",
                                    "115200", "--timeout", "300", "--framing", GetParam()})
            args.push_back(a);
        return vozctl(args);
    }

    // The device memory starts as the decoded image and is padded with zero bytes to 8192 bytes.
    void start(const std::string& image) {
        sim::ConcentratorConfig config;
        config.model = zereda::Model::Zereda44102;
        config.eprom = *fromHex(image);
        config.eprom.resize(8192, '\0');
        device.emplace(config, sim::ConcentratorLineOptions{}, sim::FaultOptions{});
    }

    // Held in an optional so the simulator is built only once the test has an image for it.
    std::optional<sim::SimulatedConcentrator> device;
};

// A device that holds the built image must return it byte for byte. After an edit written with
// --verify, a second read must return the edited image.
TEST_P(ConcConfigCliOnDevice, ReadChangeWriteVerifyRead) {
    const std::string image = build(BaseJson, "base");
    start(image);

    VozctlResult r = conc({"read", "-o", dir.file("read1.cfg")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir.file("read1.cfg")), image);

    Json changed = show(dir.file("read1.cfg"));
    // Changes the second adapter, code 6. The caption shown later follows the new address.
    changed["adapters"][1]["address"] = 77;
    const std::string changedImage = build(changed.dump(), "changed");
    ASSERT_NE(changedImage, image);

    r = conc({"write", dir.file("changed.cfg"), "--verify"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    r = conc({"read", "-o", dir.file("read2.cfg")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir.file("read2.cfg")), changedImage);
    const Json again = show(dir.file("read2.cfg"));
    EXPECT_EQ(again["adapters"][1]["address"], 77);
    EXPECT_EQ(again["adapters"][1]["caption"], "Zereda 4410.5 ADN8 №77");
    // The first adapter must come through the edit untouched.
    EXPECT_EQ(again["adapters"][0], changed["adapters"][0]);
}

TEST_P(ConcConfigCliOnDevice, ABadImageIsSavedAndReported) {
    std::string image = build(BaseJson, "base");
    // Corrupts the first hex digit of the image before the device is started.
    image[0] = image[0] == '0' ? '1' : '0';
    start(image);
    // read exits with 1 on the checksum error but still saves exactly what the device held. A
    // plain write of that file is then refused, also with 1.
    const VozctlResult r = conc({"read", "-o", dir.file("bad.cfg")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Неверная контрольная сумма конфигурации"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir.file("bad.cfg")), image);

    const VozctlResult w = conc({"write", dir.file("bad.cfg")});
    EXPECT_EQ(w.exitCode, 1);
}

// `vozctl sim concentrator` serving a configuration file as its EPROM, stopped by its pid.
class ServedConcentrator {
  public:
    // Runs the executable named by the VOZCTL environment variable with its stdout on a pipe, and
    // takes the first output line as the path to connect to. If VOZCTL is unset or pipe fails,
    // pid_ stays -1 and the path stays empty.
    explicit ServedConcentrator(const std::vector<std::string>& args) {
        const char* exe = std::getenv("VOZCTL");
        int out[2];
        if (exe == nullptr || pipe(out) != 0) return;
        pid_ = fork();
        // In the child, exec replaces the process. _exit(127) runs only if exec fails, and it
        // skips the copied test state's atexit handlers and stdio flushing.
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(exe)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(exe, argv.data());
            _exit(127);
        }
        // The parent closes its write end so that the read below sees end of file if the child
        // exits without printing a newline.
        close(out[1]);
        // Reads one byte at a time up to the first newline, so nothing past the path line is
        // consumed.
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') path_ += c;
        close(out[0]);
    }
    // Stops the child with SIGTERM and reaps it. When no child was started, nothing is done.
    ~ServedConcentrator() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& path() const { return path_; }

  private:
    pid_t pid_ = -1;
    std::string path_;
};

TEST_F(ConcConfigCli, SimulatorServesAConfigurationFile) {
    const std::string image = build(BaseJson, "base");
    ServedConcentrator sim(
        {"sim", "concentrator", "--model", "4410.2", "--config", dir.file("base.cfg")});
    // An empty path means the simulator never started or printed nothing.
    ASSERT_FALSE(sim.path().empty());
    const VozctlResult r = vozctl({"conc", "config", "read", "-p", sim.path(), "--model", "4410.2",
                                   "-b", "115200", "-o", dir.file("served.cfg")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir.file("served.cfg")), image);
}

// Runs every device test once per framing.
INSTANTIATE_TEST_SUITE_P(Framings, ConcConfigCliOnDevice, ::testing::Values("ascii", "bin"));

}  // namespace
}  // namespace voz
