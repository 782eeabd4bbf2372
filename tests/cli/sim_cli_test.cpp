/*
 * Tests the `vozctl sim` subcommands. The modem, meter and concentrator simulators are started as
 * child processes, and the device path each prints first is read from its stdout through a pipe.
 * That device is then exercised with raw termios I/O or with further vozctl commands, and each
 * simulator is stopped with SIGTERM and must exit with status 0. Option and memory-file checks run
 * vozctl to completion and expect exit code 2 with a given part of the error text.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/temp_dir.h"
#include "vozctl_runner.h"

namespace {

// `vozctl sim modem ...` running in the background; stopped with SIGTERM.
class BackgroundSim {
  public:
    // Forks and execs the binary named by VOZCTL with args, sending its stdout into a pipe whose
    // read end the parent keeps; if pipe fails, pid_ stays -1 and nothing runs.
    explicit BackgroundSim(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            const char* exe = std::getenv("VOZCTL");
            std::vector<char*> argv{const_cast<char*>(exe)};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe, argv.data());
            // Reached only if execv fails; _exit skips the destructors and gtest state copied from
            // the parent.
            _exit(127);
        }
        // The parent drops the write end so that a read sees end of file once the child exits.
        close(out[1]);
        out_ = out[0];
    }
    ~BackgroundSim() {
        // Once a test has called stop, the destructor sends no second signal.
        if (pid_ > 0 && !stopped_) stop();
        if (out_ >= 0) close(out_);
    }

    // The first line the command prints: the device path.
    std::string devicePath() {
        std::string line;
        char c;
        pollfd p{out_, POLLIN, 0};
        while (poll(&p, 1, 5000) > 0 && read(out_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    int stop() {
        stopped_ = true;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // The exit status of a normal exit, or -1 if a signal ended the child; the tests expect 0,
        // so the simulator must handle SIGTERM itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool stopped_ = false;
};

TEST(SimCliTest, ServesOnThePrintedDeviceUntilTerminated) {
    BackgroundSim sim({"sim", "modem", "--baud", "4800", "--version", "9.8.76"});
    const std::string path = sim.devicePath();
    // rfind at position 0 only tests whether the path begins with /dev/.
    ASSERT_EQ(path.rfind("/dev/", 0), 0u) << path;

    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t{};
    tcgetattr(fd, &t);
    // Raw mode at 4800, the speed the simulator was started with, so the line discipline leaves
    // the bytes unchanged.
    cfmakeraw(&t);
    cfsetspeed(&t, B4800);
    tcsetattr(fd, TCSANOW, &t);
    const std::string request = "/FFFE0A01!08\r\n";
    ASSERT_EQ(write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    std::string answer;
    char c;
    pollfd p{fd, POLLIN, 0};
    // Collects the answer up to its first newline, waiting at most 5 s for each byte.
    while (answer.find('\n') == std::string::npos && poll(&p, 1, 5000) > 0 && read(fd, &c, 1) == 1)
        answer += c;
    close(fd);
    EXPECT_EQ(answer, "/FFFE000A392E382E3736!41\r\n");  // version "9.8.76"
    EXPECT_EQ(sim.stop(), 0);
}

TEST(SimCliTest, MetersServeDirectlyAndBehindTheConcentrator) {
    // The device path is fetched inside the argument list, so the meter is serving before vozctl
    // runs.
    BackgroundSim set4tm({"sim", "meter", "set4tm", "--addr", "12", "--serial", "0A0B"});
    const VozctlResult direct =
        runVozctl({"meter", "set4tm", "-p", set4tm.devicePath(), "--addr", "12", "--hex", "0800",
                   "--answer-length", "4", "--timeout", "300"});
    EXPECT_EQ(direct.exitCode, 0) << direct.err;
    EXPECT_EQ(direct.out, "0A0B\n");
    EXPECT_EQ(set4tm.stop(), 0);

    BackgroundSim concentrator({"sim", "concentrator", "--meter", "aux=psc"});
    const std::string path = concentrator.devicePath();
    // The ПСЧ request "#33231415R" with its sum and CR, and the meter's read answer.
    const VozctlResult transit =
        runVozctl({"conc", "transit", "-p", path, "--channel", "aux", "--hex",
                   "2333333233313431355230420D", "--timeout", "500"});
    EXPECT_EQ(transit.exitCode, 0) << transit.err;
    EXPECT_EQ(transit.out, "7E33333252303030313233343546370D\n");
    EXPECT_EQ(concentrator.stop(), 0);
}

TEST(SimCliTest, RejectsBadOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string errPart;
    };
    // Each bad value must end the command with exit code 2 and the quoted text on stderr.
    const Case cases[] = {
        {{"sim", "modem", "--neighbours", "1-x"}, "neighbour link \"1-x\""},
        {{"sim", "modem", "--route", "1=2,"}, "stored route \"1=2,\""},
        {{"sim", "concentrator", "--meter", "3=psc"}, "the channel is 0, 1, 2, main or aux"},
        {{"sim", "concentrator", "--meter", "main=gas"}, "the meter is echo, set4tm or psc"},
        {{"sim", "meter", "set4tm", "--serial", "XY"}, "--serial: \"XY\" is not hex bytes"},
        {{"sim", "meter", "psc", "--password", "123456789"}, "at most 8 characters"},
    };
    for (const Case& c : cases) {
        const VozctlResult r = runVozctl(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
}

TEST(SimCliTest, RefusesAMemoryFileThatIsNoFileOrTooLarge) {
    voz::test::TempDir dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // 65537 bytes, one more than the limit the error message names.
    std::ofstream(dir.file("large"), std::ios::binary) << std::string(65537, '\x55');
    const struct {
        const char* name;
        std::string path;
        std::string errPart;
    } cases[] = {
        {"endless device", "/dev/zero", "is a device, not a regular file"},
        {"FIFO", dir.file("fifo"), "is a FIFO, not a regular file"},
        {"more than the modem's memory", dir.file("large"), "too large (over 65536 bytes)"},
    };
    for (const auto& c : cases) {
        const VozctlResult r = runVozctl({"sim", "modem", "--memory", c.path});
        EXPECT_EQ(r.exitCode, 2) << c.name;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.name << ": " << r.err;
    }
}

TEST(SimCliTest, AFullMemoryFileIsServedAndTerminationEndsIt) {
    voz::test::TempDir dir;
    ASSERT_TRUE(dir.ok());
    // Exactly 65536 bytes, the largest size accepted, must still be served.
    std::ofstream(dir.file("full"), std::ios::binary) << std::string(65536, '\xFF');
    BackgroundSim sim({"sim", "modem", "--memory", dir.file("full")});
    EXPECT_EQ(sim.devicePath().rfind("/dev/", 0), 0u);
    EXPECT_EQ(sim.stop(), 0);
}

}  // namespace
