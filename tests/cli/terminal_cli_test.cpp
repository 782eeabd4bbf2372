// vozctl's terminal commands: checksum reports, test frames, and send and monitor on a
// pseudo-terminal against the simulated modem or a far end the test drives.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sim/simulated_modem.h"
#include "support/pty_pair.h"
#include "vozctl_runner.h"

namespace voz {
namespace {

// One command line with its expected exit code and exact stdout; the loops compare the whole
// output text.
struct TextCase {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
};

TEST(TerminalCli, ChecksumReports) {
    // Failing cases must leave stdout empty, and the loop also requires stderr to be empty exactly
    // when the exit code is 0.
    const TextCase cases[] = {
        {{"checksum", "01000A"}, 0, "CS Zereda ASCII 0b\n"},
        {{"checksum", "--format", "ascii", "FF0086"}, 0, "CS Zereda ASCII 85\n"},
        {{"checksum", "--format", "bin", "00"},
         0,
         "CS СЭТ-4ТМ/Zereda BIN\t: ff\r\nCRC A001/FFFF \t: 40bf \r\nCS ПСЧ \t\t: 00\r\n"
         "CS ЦЭ68** (7 бит)\t: 00\r\n\n"},
        {{"checksum", "--format", "bin", "7"},
         0,
         "CS СЭТ-4ТМ/Zereda BIN\t: ff\r\nCRC A001/FFFF \t: ffff \r\nCS ПСЧ \t\t: 00\r\n"
         "CS ЦЭ68** (7 бит)\t: 00\r\n\n"},
        {{"checksum", "--format", "bin", "0152310"},
         0,
         "CS СЭТ-4ТМ/Zereda BIN\t: 9d\r\nCRC A001/FFFF \t: b4dc \r\nCS ПСЧ \t\t: 84\r\n"
         "CS ЦЭ68** (7 бит)\t: 52\r\n\n"},
        {{"checksum", ""}, 1, ""},
        {{"checksum", "--format", "bin", "0x12"}, 1, ""},
        {{"checksum", "--format", "hex", "12"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = runVozctl(c.args);
        // The last argument, the payload, labels any failure.
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err.empty(), c.exitCode == 0);
    }
}

TEST(TerminalCli, TestFrames) {
    // Numbers up to 255 are accepted for zereda and up to 2147483647 for ce68; one more, 1000 for
    // psc, negatives, hex notation, empty text and an unknown protocol give exit 2.
    const TextCase cases[] = {
        {{"testframe", "zereda", "1"}, 0, "/01000A!0B\nASCII\n"},
        {{"testframe", "zereda", "1", "--format", "bin"}, 0, "1B0101000AF4\nBIN\n"},
        {{"testframe", "zereda", "27", "--format", "bin"}, 0, "1B011B1B000AEE\nBIN\n"},
        {{"testframe", "mercury200", "1"}, 0, "0000000128258E\nBIN\n"},
        {{"testframe", "mercury230", "1"}, 0, "01000020\nBIN\n"},
        {{"testframe", "psc", "1"}, 0, "2330303133313431355230340D\nBIN\n"},
        {{"testframe", "set4tm-cs", "1"}, 0, "0100FE\nBIN\n"},
        {{"testframe", "set4tm-crc", "1"}, 0, "01000020\nBIN\n"},
        {{"testframe", "ce68", "1", "--format", "bin"}, 0, "/?1!\nASCII\n"},
        {{"testframe", "ce68", "2147483647"}, 0, "/?2147483647!\nASCII\n"},
        {{"testframe", "zereda", "255"}, 0, "/FF000A!09\nASCII\n"},
        {{"testframe", "zereda", "256"}, 2, ""},
        {{"testframe", "psc", "1000"}, 2, ""},
        {{"testframe", "ce68", "2147483648"}, 2, ""},
        {{"testframe", "psc", "-1"}, 2, ""},
        {{"testframe", "psc", "0x10"}, 2, ""},
        {{"testframe", "psc", ""}, 2, ""},
        {{"testframe", "mercury", "1"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = runVozctl(c.args);
        // args[1] and args[2] are the protocol and the number; every case has at least three
        // arguments, so both exist.
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// Speed of the simulated modem in the send test, passed as -b.
constexpr unsigned Baud = 19200;

// Modem at address 1 with 4096 bytes of memory and default settings otherwise.
sim::ModemConfig modemConfig() {
    sim::ModemConfig c;
    c.address = 1;
    c.memorySize = 4096;
    return c;
}

TEST(TerminalCli, SendAsTextAndAsBytesToTheSimulatedModem) {
    sim::SimulatedModem modem(modemConfig(), {Baud, false}, {});
    const std::string baud = std::to_string(Baud);
    // The identify request as text: the modem answers with a frame.
    const auto text =
        runVozctl({"send", "-p", modem.slavePath(), "-b", baud, "--text", "/FF0086!85"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Without --raw the answer is printed as a hex dump whose first line starts at offset
    // 0x00000000.
    EXPECT_TRUE(text.out.starts_with("0x00000000  2F ")) << text.out;
    EXPECT_NE(text.out.find("0D 0A"), std::string::npos) << text.out;

    // The same request as hex digits; --raw gives the answer's bytes themselves.
    const auto raw = runVozctl({"send", "-p", modem.slavePath(), "-b", baud, "--hex",
                                "2F464630303836213835"
                                "0D0A",
                                "--raw"});
    ASSERT_EQ(raw.exitCode, 0) << raw.err;
    // With --raw the answer's bytes are printed unchanged, so the frame's leading / and closing CR
    // LF appear as they are.
    EXPECT_TRUE(raw.out.starts_with("/")) << raw.out;
    EXPECT_TRUE(raw.out.ends_with("\r\n")) << raw.out;
}

TEST(TerminalCli, SendSpeaksAt9600WhenNoSpeedIsGiven) {
    // The simulated modem ignores what arrives at another speed.
    sim::SimulatedModem modem(modemConfig(), {9600, false}, {});
    // No -b is given, and the modem listens only at 9600, so an answer proves the default speed.
    const auto r = runVozctl({"send", "-p", modem.slavePath(), "--text", "/FF0086!85", "--raw"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("/")) << r.out;
}

TEST(TerminalCli, SendRefusesBadHexAndSendsNothingForAnEmptyPayload) {
    // A pseudo-terminal pair: vozctl opens the slave path while the test reads the master to see
    // what was sent.
    test::PtyPair line;
    ASSERT_TRUE(line.ok());
    const auto bad = runVozctl({"send", "-p", line.path(), "--hex", "01 02"});
    EXPECT_EQ(bad.exitCode, 2);
    // The space is the third character of "01 02", so the error points at it.
    EXPECT_NE(bad.err.find("character 3"), std::string::npos) << bad.err;

    // A single digit "A" makes no whole byte, so the payload is empty and the command must still
    // succeed with no output.
    const auto empty = runVozctl({"send", "-p", line.path(), "--hex", "A", "--wait", "50"});
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    // Non-blocking, so the read returns at once with -1 or 0 when no byte is waiting instead of
    // hanging.
    fcntl(line.master(), F_SETFL, O_NONBLOCK);
    char byte = 0;
    EXPECT_LE(read(line.master(), &byte, 1), 0);  // nothing reached the line

    EXPECT_EQ(runVozctl({"send", "-p", "/dev/no-such-port", "--text", "x"}).exitCode, 1);
    // A send with no payload option must fail; the exact code is left open.
    EXPECT_NE(runVozctl({"send", "-p", line.path()}).exitCode, 0);
}

// vozctl running in the background with its output readable while it runs.
class Background {
  public:
    // Like the simulator helper, but stderr goes to a second pipe as well; both streams are
    // replaced in the child before execv.
    explicit Background(const std::vector<std::string>& args) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            std::vector<char*> argv{std::getenv("VOZCTL")};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Background() {
        // A child not reaped by interruptAndWait is killed with SIGKILL and reaped, so none
        // outlives the test.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    // Reads stdout (or stderr) until it holds `text`; false after the time limit.
    bool waitFor(bool fromErr, const std::string& text, int limitMs = 10000) {
        // Text read earlier stays in outText or errText, so a later call still finds what an
        // earlier one already consumed.
        std::string& sink = fromErr ? errText : outText;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (sink.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd fd{fromErr ? err_ : out_, POLLIN, 0};
            // Each poll gets only the time left, so the whole call is bounded by limitMs; end of
            // file or a read error also returns false.
            if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buf[4096];
            const ssize_t n = read(fd.fd, buf, sizeof buf);
            if (n <= 0) return false;
            sink.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    int interruptAndWait() {
        // The monitor is ended with SIGINT; waited_ keeps the destructor from killing a pid that
        // was already reaped.
        kill(pid_, SIGINT);
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string outText;
    std::string errText;

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool waited_ = false;
};

TEST(TerminalCli, MonitorPrintsChunksWithTimesLogsThemAndEndsCleanlyOnInterrupt) {
    test::PtyPair line;
    ASSERT_TRUE(line.ok());
    char pattern[] = "/tmp/vozctl_monitor_XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string logPath = (dir / "traffic.log").string();

    Background monitor({"monitor", "-p", line.path(), "-b", "9600", "--log", logPath});
    // The bytes are written only after stderr shows "monitoring", so the port is open when they
    // arrive.
    ASSERT_TRUE(monitor.waitFor(true, "monitoring")) << monitor.errText;
    // The explicit length keeps the zero byte inside the four bytes.
    const std::string bytes("AB\x00\xFF", 4);
    ASSERT_EQ(write(line.master(), bytes.data(), bytes.size()), 4);
    ASSERT_TRUE(monitor.waitFor(false, "0x00000000  41 42 00 FF")) << monitor.outText;
    EXPECT_TRUE(monitor.outText.starts_with("[")) << monitor.outText;
    // "[hh:mm:ss.mmm]" is 14 characters long, so the closing bracket sits at index 13.
    EXPECT_EQ(monitor.outText[13], ']') << monitor.outText;  // [hh:mm:ss.mmm]
    EXPECT_EQ(monitor.interruptAndWait(), 0);

    std::ifstream in(logPath, std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The log must mark the chunk as received and hold the four bytes themselves, not only their
    // hex.
    EXPECT_NE(log.find(" rx "), std::string::npos) << log;
    EXPECT_NE(log.find(bytes), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace voz
