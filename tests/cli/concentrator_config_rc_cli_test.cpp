// vozctl's configuration commands on the radio-channel model: the JSON form of its own fields,
// refusals, and a read-change-write round on the simulated 4410.2RC.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "adapters/random_rc_configuration.h"
#include "base/bytes.h"
#include "sim/simulated_concentrator.h"
#include "support/temp_dir.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

using Json = nlohmann::ordered_json;

// Holds fields only the RC model has: bases, programm, sender, watch_dog, daily_restart and
// line_code_b. The schedule has a null middle entry, and the sender has three lists, the second of
// them empty.
const char* const RCJson = R"({
  "model": "4410.2RC",
  "serial_number": 4410,
  "schedule": ["06:30", null, "21:00"],
  "has_text": true,
  "text": "Насосная",
  "clock_correction": 25,
  "bases": [
    {"kind": 1, "memory": 1, "start_address": 65536, "record_length": 24, "max_records": 1000,
     "poll_count": 24, "period_code": 3, "adapter_count": 2, "adapter_bits": [3]},
    {"kind": 3, "record_length": 12}
  ],
  "programm": {"kind": 2, "start": 1000, "length": 5, "main_flag": true, "code": "0102030405"},
  "sender": {"mode": 1, "enabled": 1, "code16": 64, "code20": 65, "code36": 66,
             "area_start": 2000,
             "windows": [{"value1": 7, "start_time": "08:00", "end_time": "20:15"}],
             "lists": [[{"value1": 1, "data": "AABBCC", "data2": "01"}], [], [{"byte5": 9}]],
             "slots": [{"slot_kind": 2, "slot_code": 17}]},
  "watch_dog": 300,
  "daily_restart": true,
  "adapters": [
    {"code": 1, "address": 5, "channel": 2, "line_code_b": 3, "in_base": 5},
    {"code": 90, "address": 9, "settings": "0102030405060708090A0B0C0D0E0F101112131415",
     "in_base": 1099511627775}
  ]
})";

// Reads the whole file as raw bytes, giving an empty string when the file is missing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConcConfigRCCli : public ::testing::Test {
  protected:
    // Returns the raw result so the refusal tests can check exit codes. built() is the variant
    // that expects success.
    VozctlResult build(const std::string& json, const std::string& name) {
        std::ofstream(dir.file(name + ".json"), std::ios::binary) << json;
        return runVozctl(
            {"conc", "config", "build", dir.file(name + ".json"), "-o", dir.file(name + ".cfg")});
    }

    // The image text of the JSON built into a file.
    std::string built(const std::string& json, const std::string& name) {
        // A failure is recorded but not fatal. The caller then gets whatever x.cfg holds, which is
        // empty if nothing was written.
        const VozctlResult r = build(json, name);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return readFile(dir.file(name + ".cfg"));
    }

    Json show(const std::string& file) {
        const VozctlResult r =
            runVozctl({"conc", "config", "show", file, "--model", "4410.2RC", "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // Returns a null Json on failure instead of parsing empty output.
        return r.exitCode == 0 ? Json::parse(r.out) : Json();
    }

    test::TempDir dir;
};

TEST_F(ConcConfigRCCli, ShowOfABuiltImageBuildsTheSameImage) {
    const std::string image = built(RCJson, "rc");
    ASSERT_EQ(image.size(), 2u * 2102);  // up to the end of the sender area
    const Json shown = show(dir.file("rc.cfg"));
    EXPECT_EQ(shown["model"], "4410.2RC");
    EXPECT_EQ(shown["bases"][1]["kind"], 3);
    EXPECT_EQ(shown["bases"][0]["adapter_bits"][0], 3);
    EXPECT_EQ(shown["programm"]["code"], "0102030405");
    EXPECT_EQ(shown["sender"]["windows"][0]["end_time"], "20:15");
    EXPECT_EQ(shown["sender"]["lists"][0][0]["data"], "AABBCC");
    EXPECT_EQ(shown["sender"]["slots"][0]["slot_code"], 17);
    // 76 + (2 + 9 + 3 + 1) + (2 + 9) = 102. With area_start 2000, the sender area ends at 2000 +
    // 102 = 2102, which is the image length checked above.
    EXPECT_EQ(shown["sender"]["area_size"], 76 + (2 + 9 + 3 + 1) + (2 + 9));
    EXPECT_EQ(shown["daily_restart"], true);
    EXPECT_EQ(shown["adapters"][0]["line_code_b"], 3);
    // Code 90 is not a known adapter, yet its settings and in_base still round-trip.
    EXPECT_EQ(shown["adapters"][1]["caption"], "Неизвестный адаптер");
    EXPECT_EQ(shown["schedule"][0], "06:30");
    EXPECT_EQ(built(shown.dump(), "again"), image);
}

// Whatever the image holds, show prints it so that build gives it back byte for byte.
TEST_F(ConcConfigRCCli, ShowThenBuildGivesRandomImagesBack) {
    // The fixed seed 2026 makes every run test the same six images.
    RandomRCConfiguration random(2026);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TZereda44102RCEprom e;
        // The image is made directly by the EPROM class rather than by vozctl build, so show is
        // tested on content build never produced.
        random.fill(e, random.pick(0, 12));
        std::string image;
        ASSERT_TRUE(e.BuildImage(image).ok());
        std::ofstream(dir.file("random.cfg"), std::ios::binary) << image;
        EXPECT_EQ(built(show(dir.file("random.cfg")).dump(), "rebuilt"), image);
    }
}

TEST_F(ConcConfigRCCli, BuildRefusesWhatTheImageCannotHold) {
    struct Case {
        const char* name;
        const char* json;
        const char* errPart;
    };
    // The RC image stores clock correction unsigned, so -5 is refused here even though the 4410.2
    // accepted -12. A 58-character text overflows the 56 that fit, and code16 1 is below 64..127.
    const Case cases[] = {
        {"negative clock correction", R"({"model": "4410.2RC", "clock_correction": -5})",
         "коррекция часов -5: образ 4410.2RC хранит её без знака, 0..9999"},
        {"text longer than its block",
         R"({"model": "4410.2RC", "has_text": true, "text": "0123456789012345678901234567890123456789012345678901234567"})",
         "текст в 58 символов длиннее своего блока (помещается 56)"},
        {"sender code",
         R"({"model": "4410.2RC", "sender": {"enabled": 1, "area_start": 900, "code16": 1, "code20": 64, "code36": 64}})",
         "Рассылка, Code16: значение 1 вне диапазона 64..127"},
        {"window time",
         R"({"model": "4410.2RC", "sender": {"windows": [{"start_time": "25:00"}]}})",
         "sender.windows[0].start_time"},
        {"unknown sender key", R"({"model": "4410.2RC", "sender": {"mode2": 1}})",
         "sender.mode2: unknown key"},
        {"base bits", R"({"model": "4410.2RC", "bases": [{"adapter_bits": [256]}]})",
         "bases[0].adapter_bits[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes x.json and expects exit code 2, a message containing errPart, and no
        // x.cfg.
        const VozctlResult r = build(c.json, "x");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("x.cfg")));
    }
}

// Read, change one adapter's address, write with verification and read again, in both
// framings, on a simulated 4410.2RC.
class ConcConfigRCCliOnDevice : public ConcConfigRCCli,
                                public ::testing::WithParamInterface<const char*> {
  protected:
    // Same as the 4410.2 fixture but with model 4410.2RC. start() must run first, because device
    // is dereferenced.
    VozctlResult conc(std::vector<std::string> args) {
        args.insert(args.begin(), {"conc", "config"});
        for (const std::string a : {"-p", device->slavePath().c_str(), "--model", "4410.2RC", "-b",
                                    "115200", "--timeout", "300", "--framing", GetParam()})
            args.push_back(a);
        return runVozctl(args);
    }

    void start(const std::string& image) {
        sim::ConcentratorConfig config;
        config.model = zereda::Model::Zereda44102RC;
        config.eprom = *fromHex(image);
        // Pads the decoded image with zero bytes to the full memory size.
        config.eprom.resize(TZereda44102RCEprom::ImageSize, '\0');
        device.emplace(config, sim::ConcentratorLineOptions{}, sim::FaultOptions{});
    }

    // The device's whole memory holds the image and zeros after it.
    static void expectHolds(const std::string& read, const std::string& image) {
        // A read returns the whole memory, ImageSize bytes at two hex characters each. The padding
        // bytes read back as '0' characters. An ASSERT failure here returns only from this helper.
        ASSERT_EQ(read.size(), 2u * TZereda44102RCEprom::ImageSize);
        EXPECT_EQ(read.substr(0, image.size()), image);
        EXPECT_EQ(read.find_first_not_of('0', image.size()), std::string::npos);
    }

    // Held in an optional so the simulator is built only once the test has an image for it.
    std::optional<sim::SimulatedConcentrator> device;
};

TEST_P(ConcConfigRCCliOnDevice, ReadChangeWriteVerifyRead) {
    const std::string image = built(RCJson, "rc");
    start(image);

    VozctlResult r = conc({"read", "-o", dir.file("read1.cfg")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    expectHolds(readFile(dir.file("read1.cfg")), image);

    Json changed = show(dir.file("read1.cfg"));
    // Changes the first adapter's address. The image length must not change, because the adapter
    // area has fixed size.
    changed["adapters"][0]["address"] = 77;
    const std::string changedImage = built(changed.dump(), "changed");
    ASSERT_NE(changedImage, image);
    ASSERT_EQ(changedImage.size(), image.size());

    r = conc({"write", dir.file("changed.cfg"), "--verify"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    r = conc({"read", "-o", dir.file("read2.cfg")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The write changes only the image part, and the memory after it still reads as zeros.
    expectHolds(readFile(dir.file("read2.cfg")), changedImage);
    const Json again = show(dir.file("read2.cfg"));
    EXPECT_EQ(again["adapters"][0]["address"], 77);
    EXPECT_EQ(again["adapters"][1], changed["adapters"][1]);
    // The sender and bases blocks must come through the edit untouched.
    EXPECT_EQ(again["sender"], changed["sender"]);
    EXPECT_EQ(again["bases"], changed["bases"]);
}

// Runs every device test once per framing.
INSTANTIATE_TEST_SUITE_P(Framings, ConcConfigRCCliOnDevice, ::testing::Values("ascii", "bin"));

}  // namespace
}  // namespace voz
