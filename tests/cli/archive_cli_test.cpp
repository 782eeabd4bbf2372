// vozctl's archive commands against a simulated 4410.2 with a configuration and an archive.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "devices/configuration_file.h"
#include "devices/date_time.h"
#include "sim/simulated_archive.h"
#include "sim/simulated_concentrator.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

using nlohmann::json;

struct ArchiveCliTest : ::testing::Test {
    // Starts from the demo archive concentrator, with record 40 as the current one, the archive
    // beginning at 2026-02-01 00:00, and record 12 stored with a bad check.
    static sim::ConcentratorConfig config() {
        sim::ConcentratorConfig c = sim::DemoArchiveConcentrator();
        c.currentRecord = 40;
        c.archive.start = ParseDateTime("2026-02-01 00:00:00").value();
        c.archive.corruptRecord = 12;
        return c;
    }

    ArchiveCliTest() {
        char pattern[] = "/tmp/vozctl_archive_XXXXXX";
        // mkdtemp replaces the XXXXXX in place and returns the new directory's path; the
        // destructor removes the directory with its contents.
        dir = mkdtemp(pattern);
    }
    ~ArchiveCliTest() override { std::filesystem::remove_all(dir); }

    VozctlResult conc(std::vector<std::string> args) {
        args.insert(args.begin(), "conc");
        for (const char* a : {"-p", "", "--model", "4410.2", "--timeout", "300"})
            args.emplace_back(a);
        // Six options are appended, and size-5 is the empty slot after -p, which gets the slave
        // path of this test's simulated device.
        args[args.size() - 5] = device.slavePath();
        return runVozctl(args);
    }

    std::filesystem::path dir;
    // gtest builds a new fixture for each test, so every test talks to a fresh device in its
    // initial state.
    sim::SimulatedConcentrator device{config(), {}, {}};
};

TEST_F(ArchiveCliTest, ArchiveInfoAndFind) {
    auto r = conc({"archive-info", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // 7 + one flag byte + 6 + 2 + 15 stored bytes.
    EXPECT_EQ(json::parse(r.out), json::parse(R"({"record_length":31,"memory":0,
        "start_address":5632,"max_records":2000,"current_record":40,"archive_bytes":62000})"));

    // Record 10 at 02:30 here and record 20 at 05:00 in the CSV test both fit records 15 minutes
    // apart from the archive start.
    r = conc({"find-record", "2026-02-01 02:30:00"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "10\n");
    // A time past the archive exits 1 with the device's text. A date that doesn't exist, or --base
    // 1, is refused as an argument with exit 2.
    r = conc({"find-record", "2027-01-01 00:00:00"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("данные отсутствуют"), std::string::npos) << r.err;
    EXPECT_EQ(conc({"find-record", "2026-02-30 00:00:00"}).exitCode, 2);
    EXPECT_EQ(conc({"find-record", "--base", "1", "2026-02-01 00:00:00"}).exitCode, 2);
}

TEST_F(ArchiveCliTest, ARangeShowsTheCorruptedRecordWithItsCheckBytes) {
    auto r = conc({"read-record", "--from", "10", "--to", "13", "--json"});
    // A bad record makes the command exit 1, yet every record of the range, the bad one included,
    // is still printed as JSON.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("201 некорректная КС записи"), std::string::npos) << r.err;
    const json records = json::parse(r.out);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["number"], 10);
    EXPECT_EQ(records[0]["time"], "2026-02-01 02:30:00");
    EXPECT_EQ(records[0]["check_computed"], records[0]["check_stored"]);
    const json& block = records[0]["blocks"][0];
    EXPECT_EQ(block["adapter"], 0);
    EXPECT_EQ(block["caption"], "Адаптер AT-2 №1");
    EXPECT_EQ(block["values"][0]["name"], "Серийный номер");
    EXPECT_TRUE(block["values"][0]["value"].is_number());
    const json& bad = records[2];
    EXPECT_EQ(bad["number"], 12);
    // The corrupted record's computed check is one more than its stored one, and it yields no
    // decoded blocks.
    EXPECT_EQ(bad["check_computed"].get<int>(), bad["check_stored"].get<int>() + 1);
    EXPECT_TRUE(bad["blocks"].empty());
    EXPECT_EQ(records[3]["number"], 13);

    r = conc({"read-record", "11", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["number"], 11);
}

TEST_F(ArchiveCliTest, CsvHasOneRowPerRecordAndAColumnPerStoredValue) {
    const std::string file = (dir / "conc.cfg").string();
    std::string error;
    ASSERT_TRUE(SaveConfigurationImage(file, sim::DemoArchiveConfiguration(), error)) << error;
    // The range 20 to 22 gives a header line and three record lines.
    auto r = conc({"read-record", "--from", "20", "--to", "22", "--csv", "--config", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].substr(0, 50), "number,time,status,check_computed,check_stored,#0 ");
    // Columns: the five of the record, 2 + 1 + 4 stored values.
    for (const std::string& row : rows)
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 11) << row;
    EXPECT_EQ(rows[1].substr(0, 23), "20,2026-02-01 05:00:00,");
}

TEST_F(ArchiveCliTest, PollDecodesTheAdapter) {
    auto r = conc({"poll", "0", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json block = json::parse(r.out);
    EXPECT_EQ(block["caption"], "Адаптер AT-2 №1");
    ASSERT_EQ(block["values"].size(), 2u);
    EXPECT_EQ(block["values"][1]["name"], "Температура");
    EXPECT_EQ(conc({"poll", "9"}).exitCode, 1);
}

}  // namespace
}  // namespace voz
