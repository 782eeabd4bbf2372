// vozctl's modem operations against the simulated modem on a pseudo-terminal.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "sim/simulated_modem.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

// The speed the simulated modem is created with and that commands pass as -b; BaudArg is its
// decimal text for argument lists.
constexpr unsigned Baud = 57600;
const std::string BaudArg = std::to_string(Baud);

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fixture giving each test its own temporary directory, made in the constructor and removed with
// all its contents in the destructor.
struct ModemCliTest : ::testing::Test {
    // Modem at address 1 with 4096 bytes of memory; the parse result is dereferenced, so callers
    // pass topology text that parse accepts, the default empty text included.
    static sim::ModemConfig config(const char* topology = "") {
        sim::ModemConfig c;
        c.address = 1;
        c.memorySize = 4096;
        c.neighbours = *sim::NeighbourTopology::parse(topology, nullptr);
        return c;
    }

    ModemCliTest() {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/vozctl_modem_XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~ModemCliTest() override { std::filesystem::remove_all(dir); }

    // Full path of name inside the fixture's directory, as a string for argument lists.
    std::string file(const char* name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

// Detect is run without -b, so it must find the speed on its own; stderr must also carry the
// 115200 hint next to the JSON on stdout.
TEST_F(ModemCliTest, DetectPrintsSpeedAndVersionAsJson) {
    sim::SimulatedModem modem(config(), {Baud, false}, {});
    const auto r = runVozctl({"detect", "-p", modem.slavePath(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json({{"baud", Baud}, {"version", "2.2.05"}}));
    EXPECT_NE(r.err.find("Try 115200 Baud"), std::string::npos);
}

// Round trip: a preset file is written with --verify, read back into a second file plus a raw
// dump, and diff must find the two configurations equal.
TEST_F(ModemCliTest, WrittenFileVerifiesAndReadsBackAsTheSameConfiguration) {
    sim::SimulatedModem modem(config(), {Baud, false}, {});
    ASSERT_EQ(runVozctl({"new", "--preset", "village", "-o", file("a.voz")}).exitCode, 0);

    const auto write =
        runVozctl({"write", "-p", modem.slavePath(), "-b", BaudArg, "--verify", file("a.voz")});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    EXPECT_NE(write.err.find("Write OK"), std::string::npos);
    EXPECT_NE(write.err.find("Verified"), std::string::npos);

    const auto read = runVozctl({"read", "-p", modem.slavePath(), "-b", BaudArg, "-o",
                                 file("b.voz"), "--raw", file("b.raw")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(runVozctl({"diff", file("a.voz"), file("b.voz")}).exitCode, 0);
    const std::string raw = readFile(file("b.raw"));
    // The raw dump read from this modem is 511 bytes, and its first 8 bytes match the start of the
    // saved file.
    EXPECT_EQ(raw.size(), 511u);
    EXPECT_EQ(raw.substr(0, 8), readFile(file("b.voz")).substr(0, 8));
}

// The verify reads back the bytes written, not the whole configuration area.
TEST_F(ModemCliTest, VerifyReadsBackOnlyWhatWasWritten) {
    int reads = 0;
    std::mutex mutex;
    sim::SimulatedModem modem(config(), {Baud, false}, {}, [&](const sim::SimEvent& e) {
        std::lock_guard lock(mutex);
        // Counts only requests whose byte at index 2 is 0x0B; the callback runs on the modem's
        // side, hence the mutex shared with the final check.
        if (e.kind == sim::SimEvent::Kind::Request && byteAt(e.data, 2) == 0x0B) ++reads;
    });
    ASSERT_EQ(runVozctl({"new", "-o", file("a.voz")}).exitCode, 0);
    const auto write =
        runVozctl({"write", "-p", modem.slavePath(), "-b", BaudArg, "--verify", file("a.voz")});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    const auto size = static_cast<int>(readFile(file("a.voz")).size());
    std::lock_guard lock(mutex);
    // One read per started block of 32 bytes: for example, a 100-byte file gives (100 + 31) / 32 =
    // 4 reads.
    EXPECT_EQ(reads, (size + 31) / 32);
}

// Bytes that are no configuration never reach a modem; a partial one only when forced.
TEST_F(ModemCliTest, WriteRefusesFilesThatAreNoConfiguration) {
    sim::SimulatedModem modem(config(), {Baud, false}, {});
    // Arbitrary bytes, then an empty file; both must end with exit code 1 and the same message,
    // and "Write OK" must never appear.
    std::ofstream(file("garbage.bin")) << "\x01\x02 not an image";
    std::ofstream(file("empty.voz"));
    for (const char* name : {"garbage.bin", "empty.voz"}) {
        const auto r = runVozctl({"write", "-p", modem.slavePath(), "-b", BaudArg, file(name)});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_NE(r.err.find("не содержит конфигурацию"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Write OK"), std::string::npos) << r.err;
    }
    // An image whose root holds nothing: every section is missing.
    std::ofstream(file("bare.voz")) << std::string("\x04\x00\x00\x00\x00\x00", 6);
    auto r = runVozctl({"write", "-p", modem.slavePath(), "-b", BaudArg, file("bare.voz")});
    EXPECT_EQ(r.exitCode, 1);
    // Without --force the refusal names the option; with it, the same file is written and the
    // command succeeds.
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    r = runVozctl({"write", "-p", modem.slavePath(), "-b", BaudArg, "--force", file("bare.voz")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// A read takes long: an output that cannot be written is refused before it starts.
TEST_F(ModemCliTest, ReadRefusesOutputsItCouldNotWriteBeforeTalking) {
    int requests = 0;
    std::mutex mutex;
    sim::SimulatedModem modem(config(), {Baud, false}, {}, [&](const sim::SimEvent& e) {
        std::lock_guard lock(mutex);
        if (e.kind == sim::SimEvent::Kind::Request) ++requests;
    });
    // The -o directory does not exist; the --raw file could be made, yet it must not be created
    // either, and the modem must see no request at all.
    const auto r = runVozctl({"read", "-p", modem.slavePath(), "-b", BaudArg, "-o",
                              file("missing/x.voz"), "--raw", file("r.bin")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(file("r.bin")));
    std::lock_guard lock(mutex);
    EXPECT_EQ(requests, 0);
}

TEST_F(ModemCliTest, SearchPrintsTheFoundPathsAsJson) {
    sim::SimulatedModem modem(config("1-3:20, 3-2:20"), {Baud, false}, {});
    const auto r = runVozctl(
        {"search", "-p", modem.slavePath(), "-b", BaudArg, "--from", "1", "--to", "3", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto found = nlohmann::json::parse(r.out);
    // The JSON array must hold exactly two paths, in this order, and the longer one must report at
    // least 80 ms.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]["path"], "3");
    EXPECT_EQ(found[1]["path"], "3 2");
    EXPECT_GE(found[1]["time_ms"].get<int>(), 80);
}

TEST_F(ModemCliTest, RefusingModemFailsWithTheFinalStatusText) {
    sim::ModemConfig refusing = config();
    // A nonzero refuseCode makes the simulated modem decline; read must exit with 1 and must not
    // create its output file.
    refusing.refuseCode = 1;
    sim::SimulatedModem modem(refusing, {Baud, false}, {});
    const auto r = runVozctl({"read", "-p", modem.slavePath(), "-b", BaudArg, "-o", file("c.voz")});
    EXPECT_EQ(r.exitCode, 1);
    // The refusal ends the command with its own text.
    EXPECT_EQ(r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1), "Недопустимая команда \n");
    EXPECT_FALSE(std::filesystem::exists(file("c.voz")));
}

// The reason comes from the system, at once, before any waiting.
TEST_F(ModemCliTest, PortThatCannotBeOpenedIsReportedWithItsReason) {
    // Numeric user id the child switches to when the test runs as root; -1 in a case means the
    // current user.
    constexpr int Nobody = 65534;
    const std::string plain = file("plain"), locked = file("locked");
    std::ofstream(plain) << "";
    std::ofstream(locked) << "";
    // The locked file gets no permission bits and the directory gets all of them, so only the
    // file's own mode can deny the open.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    const struct {
        const char* name;
        std::string port;
        int user;
        const char* reason;
    } cases[] = {
        {"missing", file("no-such-port"), -1, "no such device"},
        {"regular file", plain, -1, "not a serial device"},
        // Root opens anything: the refusal is tried as another user.
        {"no permission", locked, getuid() == 0 ? Nobody : -1, "permission denied"},
    };
    for (const auto& c : cases) {
        // reset is given no speed; each case expects exit 1 and exactly one stderr line with the
        // port and the system's reason.
        const auto r = runVozctl({"reset", "-p", c.port}, c.user);
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_EQ(r.err, "Порт " + c.port + " не открыт: " + c.reason + "\n") << c.name;
    }
}

}  // namespace
}  // namespace voz
