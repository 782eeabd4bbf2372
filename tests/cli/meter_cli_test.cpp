// vozctl's meter commands against the simulated meters on a pseudo-terminal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"
#include "sim/simulated_meter.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

// err is matched as a substring of stderr, while out must match stdout exactly.
struct MeterCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
};

// Every case shares the port, a 200 timeout and 2 attempts. The case's own arguments are appended
// after these.
void runCases(const std::string& command, const std::string& path,
              const std::vector<MeterCase>& cases) {
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"meter",     command, "-p",         path,
                                      "--timeout", "200",   "--attempts", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const VozctlResult r = runVozctl(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, c.out);
        // Substring match, so an empty err would accept any stderr.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

TEST(MeterCli, Set4tmRequests) {
    // The simulated meter serves a pseudo-terminal at slavePath(). It answers --addr 9, and a
    // request to 8 gets no reply.
    sim::SimulatedMeter meter(std::make_unique<sim::Set4tmMeter>(sim::Set4tmMeterConfig{9}), {},
                              {});
    // A refused command still prints the meter's answer, exit 1. Bad arguments exit 2, and too
    // small an --answer-length exits 105.
    runCases(
        "set4tm", meter.slavePath(),
        {
            {"test", {"--addr", "9", "--hex", "00", "--answer-length", "3"}, 0, "00\n", "0 OK"},
            {"serial number with CRC",
             {"--addr", "9", "--hex", "0800", "--answer-length", "6", "--crc"},
             0,
             "12345678\n",
             "0 OK"},
            {"write refused",
             {"--addr", "9", "--hex", "0300", "--answer-length", "3"},
             1,
             "05\n",
             "1 Не открыт канал связи"},
            {"other meter",
             {"--addr", "8", "--hex", "00", "--answer-length", "3"},
             1,
             "",
             "2 нет ответа от устройства"},
            {"payload not hex",
             {"--addr", "9", "--hex", "0G", "--answer-length", "3"},
             2,
             "",
             "--hex: \"0G\" is not hex bytes"},
            {"answer length too small",
             {"--addr", "9", "--hex", "00", "--answer-length", "1"},
             105,
             "",
             "--answer-length"},
        });
}

TEST(MeterCli, PscRequests) {
    // Requests for net 45 with password 7 are answered. Without the password there is no reply.
    sim::SimulatedMeter meter(std::make_unique<sim::PscMeter>(sim::PscMeterConfig{45, "7", "12"}),
                              {}, {});
    // Answers print as hex bytes and then as text, "3132" then "12". An unsupported command prints
    // its answer and exits 1, and a password over 8 characters exits 2.
    runCases(
        "psc", meter.slavePath(),
        {
            {"read", {"--net", "45", "--password", "7", "--data", "R"}, 0, "3132\n12\n", "0 OK"},
            {"read in the @ form",
             {"--net", "45", "--password", "7", "--data", "R", "--at"},
             0,
             "3132\n12\n",
             "0 OK"},
            {"not supported",
             {"--net", "45", "--password", "7", "--data", "Z"},
             1,
             "4E\nN\n",
             "104 команда не поддерживается"},
            {"wrong password", {"--net", "45", "--data", "R"}, 1, "", "2 нет ответа от устройства"},
            {"password too long",
             {"--net", "45", "--password", "123456789", "--data", "R"},
             2,
             "",
             "at most 8"},
        });
}

}  // namespace
}  // namespace voz
