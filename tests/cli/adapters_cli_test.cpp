/*
 * Runs the vozctl command line through runVozctl and checks its stdout, stderr and exit code for
 * value codecs, unit groups and the adapter registry. Text output is compared whole through
 * expectOutputs, and JSON output is parsed through jsonOf. Successes exit 0, adapter lookups that
 * find nothing exit 1, and refused arguments exit 2.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "vozctl_runner.h"

namespace {

using Json = nlohmann::json;

struct Case {
    std::vector<std::string> args;
    std::string out;
};

// Each case must exit 0 and print exactly the expected text plus one newline; the arguments are
// joined with spaces only to label failures.
void expectOutputs(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const VozctlResult r = runVozctl(c.args);
        std::string line;
        for (const auto& a : c.args) line += a + ' ';
        EXPECT_EQ(r.exitCode, 0) << line << r.err;
        EXPECT_EQ(r.out, c.out + "\n") << line;
    }
}

Json jsonOf(const std::vector<std::string>& args) {
    const VozctlResult r = runVozctl(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Throws if stdout is not valid JSON, which fails the test.
    return Json::parse(r.out);
}

TEST(ValueCli, DecodePrintsEveryCodec) {
    // The first two cases give the same digits in opposite byte order to codecs 0 and 8 and expect
    // the same number. Four all-ones bytes read as 4294967295 or -1 depending on the codec. Codec
    // 9, size 0, empty hex text, and codec 8 with "1A" all expect -1300000, while codec 8 given
    // one byte for size 3 prints -1.
    expectOutputs({
        {{"value", "decode", "0", "3", "563412"}, "123456"},
        {{"value", "decode", "8", "3", "123456"}, "123456"},
        {{"value", "decode", "1", "4", "FFFFFFFF"}, "4294967295"},
        {{"value", "decode", "3", "4", "FFFFFFFF"}, "-1"},
        {{"value", "decode", "7", "4", "FFFFFFFF"}, "-1"},
        {{"value", "decode", "6", "4", "FFFFFFFF"}, "4294967295"},
        {{"value", "decode", "6", "2", "3412"}, "13330"},
        {{"value", "decode", "3", "8", "0000000000000080"}, "-9223372036854775808"},
        {{"value", "decode", "2", "5", "0045230183"}, "123.45"},
        {{"value", "decode", "2", "5", "0055769883"}, "-123.45"},
        {{"value", "decode", "2", "5", "1234567800"}, "0"},
        {{"value", "decode", "4", "3", "45231B"}, "123.45"},
        {{"value", "decode", "5", "3", "452318"}, "-0.2345"},
        {{"value", "decode", "2", "1", "83"}, "-1300000"},
        {{"value", "decode", "9", "1", "FF"}, "-1300000"},
        {{"value", "decode", "1", "0", "FF"}, "-1300000"},
        {{"value", "decode", "1", "2", ""}, "-1300000"},
        {{"value", "decode", "8", "3", "12"}, "-1"},
        {{"value", "decode", "8", "1", "1A"}, "-1300000"},
    });
}

TEST(ValueCli, EncodePrintsHexText) {
    // Encoded bytes come out lowest first: -2 in two bytes is FFFE, printed FEFF, and 4660 is
    // 0x1234, printed 3412. The "--" form must print the same as the form without it. Codec 7,
    // codec 9 and size 0 print an empty line.
    expectOutputs({
        {{"value", "encode", "3", "2", "-2"}, "FEFF"},
        {{"value", "encode", "3", "2", "--", "-2"}, "FEFF"},
        {{"value", "encode", "3", "4", "-2"}, "FEFFFFFF"},
        {{"value", "encode", "1", "2", "4660"}, "3412"},
        {{"value", "encode", "6", "2", "4660"}, "3412"},
        {{"value", "encode", "0", "2", "12345"}, "3412"},
        {{"value", "encode", "2", "5", "123.45"}, "0045230183"},
        {{"value", "encode", "2", "5", "-123.45"}, "0055769883"},
        {{"value", "encode", "2", "5", "1e200"}, "99999909F9"},
        {{"value", "encode", "7", "4", "5"}, ""},
        {{"value", "encode", "9", "2", "5"}, ""},
        {{"value", "encode", "1", "0", "5"}, ""},
    });
}

TEST(ValueCli, RejectsWhatIsNoNumber) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"value", "encode", "1", "2", "12x"},
          std::vector<std::string>{"value", "encode", "1", "2", ""}}) {
        const VozctlResult r = runVozctl(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find("not a number"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(UnitsCli, JsonListsGroupsInTableOrder) {
    const Json groups = jsonOf({"units", "--json"});
    ASSERT_EQ(groups.size(), 17u);
    // Each group's index field equals its position, so the JSON keeps table order.
    for (std::size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i]["index"], i);
    EXPECT_EQ(groups[2]["group"], "Энергия");
    EXPECT_EQ(groups[2]["units"].size(), 16u);
    EXPECT_EQ(groups[6]["units"].size(), 10u);
    EXPECT_EQ(groups[6]["units"][2],
              (Json{{"name", "л/ч"}, {"short", " л/ч"}, {"factor", 2.7778e-7}}));
    EXPECT_EQ(groups[8]["units"][4]["name"], "Bар");
    EXPECT_EQ(groups[1]["units"][0], (Json{{"name", ""}, {"short", ""}, {"factor", 1.0}}));
}

TEST(AdaptersCli, ListsTheRegistryInCodeOrder) {
    // Model 4410.2 lists 36 adapters and 4410.2RC lists 74, each numbered from 1 without gaps, and
    // code 26 names a different class in each.
    for (const auto& [model, count, code26] :
         {std::tuple{"4410.2", 36u, "TMercury230"}, std::tuple{"4410.2RC", 74u, "TDI8"}}) {
        const Json list = jsonOf({"adapters", "--model", model, "--json"});
        ASSERT_EQ(list.size(), count) << model;
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]["code"], i + 1);
        EXPECT_EQ(list[25]["class"], code26);
    }
    // Without --model the list has 74 entries, the 4410.2RC count, so code 37 is found here.
    const Json rc = jsonOf({"adapters", "--json"});
    EXPECT_EQ(rc.size(), 74u);
    EXPECT_EQ(rc[36], (Json{{"code", 37},
                            {"class", "TSOET_MAdapter"},
                            {"caption", "Эл. сч. СОЭТ.М-3/1"},
                            {"count", 9}}));
}

TEST(AdaptersCli, ShowsOneFreshInstance) {
    // show accepts either a code, read against the chosen model, or a class name; the settings
    // field is 42 hex digits, that is 21 bytes.
    const Json m = jsonOf({"adapters", "show", "26", "--model", "4410.2", "--json"});
    EXPECT_EQ(m["class"], "TMercury230");
    EXPECT_EQ(m["parent"], "TMercury230Base");
    EXPECT_EQ(m["caption"], "Эл. сч. Меркурий 230AR");
    EXPECT_EQ(m["timeout"], 6);
    EXPECT_EQ(m["baud_index"], 3);
    EXPECT_EQ(m["settings"], "000000000305070204060000000000000000000000");
    EXPECT_EQ(m["groups"].size(), 40u);
    ASSERT_EQ(m["params"].size(), 40u);
    EXPECT_EQ(m["params"][17], (Json{{"name", "Активная мощность"},
                                     {"code", "P"},
                                     {"value_kind", 0},
                                     {"codec", 3},
                                     {"offset", 59},
                                     {"size", 3},
                                     {"setting_flag", 1},
                                     {"in_base", 0},
                                     {"measure_group", 8},
                                     {"measure1", 0},
                                     {"measure2", 0},
                                     {"var_type", 5},
                                     {"multiplier", 0.01},
                                     {"addend", 0.0},
                                     {"ours", false}}));
    const Json psc = jsonOf({"adapters", "show", "TPSC3_4Adapter", "--json"});
    EXPECT_EQ(psc["address"], 0);
    EXPECT_EQ(psc["get_address"], 0);
    EXPECT_EQ(psc["params"][0]["ours"], true);
    // Without --model, code 27 resolves to TMercury201PLC.
    const Json plc = jsonOf({"adapters", "show", "27", "--json"});
    EXPECT_EQ(plc["class"], "TMercury201PLC");
    EXPECT_EQ(plc["address"], 1);
    EXPECT_EQ(plc["get_address"], 0);
    EXPECT_EQ(jsonOf({"adapters", "show", "TSET4TMArchDayAdapter", "--json"})["archive_mode"], -1);
}

TEST(AdaptersCli, UnknownClassOrCodeFails) {
    // Code 37 fails under --model 4410.2 because that model lists only 36 adapters, and code 0
    // fails because codes start at 1. The mask command reports an unknown class with the same
    // message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"adapters", "show", "TNoSuchAdapter"},
          std::vector<std::string>{"adapters", "show", "37", "--model", "4410.2"},
          std::vector<std::string>{"adapters", "show", "0"},
          std::vector<std::string>{"adapters", "mask", "TNoSuchAdapter", "1"}}) {
        const VozctlResult r = runVozctl(args);
        // args[2] is the class or code, used to label the failure.
        EXPECT_EQ(r.exitCode, 1) << args[2];
        EXPECT_NE(r.err.find("no adapter class or code"), std::string::npos) << r.err;
    }
}

TEST(AdaptersCli, RequestMasksAndAnswerTimes) {
    // Each TMercury230 mask prints ten hex digits, and a mask of 16 hex digits is accepted.
    expectOutputs({
        {{"adapters", "mask", "TMercury230", "60"}, "2000000000"},
        {{"adapters", "mask", "TMercury230", "0"}, "0000000000"},
        {{"adapters", "mask", "TMercury230", "FFFFFFFFFF"}, "FEFF070000"},
        {{"adapters", "mask", "TMercury230", "8000000000000000"}, "0000000000"},
        {{"adapters", "mask", "TPSC3_4Adapter", "3"}, "1000000000"},
        {{"adapters", "answer-time", "TMercury230", "1"}, "3800"},
        {{"adapters", "answer-time", "TMultical3B", "11", "--timeout", "40", "--attempts", "4"},
         "16200"},
        {{"adapters", "answer-time", "TMercury230AR", "0"}, "2600"},
    });
    // The mask argument is bare hex of at most 16 digits. A 0x prefix, empty text, 17 digits or a
    // non-hex digit is refused with exit 2.
    for (const char* bad : {"0x1", "", "12345678901234567", "G"}) {
        const VozctlResult r = runVozctl({"adapters", "mask", "TMercury230", bad});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_NE(r.err.find("not a parameter mask"), std::string::npos) << r.err;
    }
}

TEST(AdaptersCli, SettingsWritesAMembersOwnSettings) {
    // Every settings image is 21 bytes in hex. Text and passwords appear as their ASCII codes at
    // an offset that depends on the adapter: byte 4 for TSET2Adapter, after its flag in byte 0,
    // and byte 7 for code 14. TPLCTimerAdapter writes 305419896 (0x12345678) and 4660 (0x1234) low
    // byte first.
    expectOutputs({
        {{"adapters", "settings", "TMercury230"}, "000000000305070204060000000000000000000000"},
        {{"adapters", "settings", "TSET2Adapter", "--password", "123456", "--flag", "1"},
         "010000003132333435360000000000000000000000"},
        {{"adapters", "settings", "14", "--password", "abc"},
         "000000000000000061626300000000000000000000"},
        {{"adapters", "settings", "TPSC3_4Adapter", "--text", "31415"},
         "000000333134313500000000000000000000000000"},
        {{"adapters", "settings", "24", "--access-level", "2", "--password", "010203040506"},
         "000000000201020304050600000000000000000000"},
        {{"adapters", "settings", "TPLCTimerAdapter", "--values", "305419896,4660"},
         "000078563412341200000000000000000000000000"},
    });
    struct Refusal {
        std::vector<std::string> args;
        const char* reason;
    };
    // A password of the wrong length, a flag for an adapter that keeps none, and the wrong count
    // of values are each refused before anything is printed.
    for (const Refusal& r : {
             Refusal{{"adapters", "settings", "TSETAdapter", "--password", "1234567"},
                     "the password takes exactly 6 characters, not 7"},
             Refusal{{"adapters", "settings", "TSETAdapter", "--flag", "1"},
                     "TSETAdapter keeps no flag"},
             Refusal{{"adapters", "settings", "TPLCTimerAdapter", "--values", "1"},
                     "TPLCTimerAdapter takes 2 values, not 1"},
         }) {
        const VozctlResult result = runVozctl(r.args);
        EXPECT_EQ(result.exitCode, 2) << r.reason;
        EXPECT_NE(result.err.find(r.reason), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
