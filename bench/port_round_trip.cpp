// Round trip of one byte through a port: written on the far side of a pseudo-terminal,
// received by the port's reader (OnReceiveData) and sent straight back by port_echo. The
// same echo runs natively or, with --wine, as port_echo.exe under wine, which reaches the
// pseudo-terminal as COM200 through a link in $WINEPREFIX/dosdevices. Prints the median and
// the 99th percentile; half the median is the one-way figure.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "support/pty_pair.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int Samples = 2000;
constexpr int WarmUp = 50;

struct Child {
    pid_t pid = -1;
    int input = -1;   // its standard input; closing it ends the echo
    int output = -1;  // its standard output
};

Child start(const std::vector<std::string>& command) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    return {pid, in[1], out[0]};
}

bool waitReadable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wine = argc == 3 && std::string(argv[1]) == "--wine";
    if (argc != 2 && !wine) {
        std::cerr << "usage: port_round_trip [--wine] PORT_ECHO\n";
        return 2;
    }
    voz::test::PtyPair pty;
    if (!pty.ok()) {
        std::cerr << "no pseudo-terminal\n";
        return 1;
    }
    std::vector<std::string> command{argv[argc - 1], pty.path()};
    std::filesystem::path link;
    if (wine) {
        const char* prefix = std::getenv("WINEPREFIX");
        if (prefix == nullptr) {
            std::cerr << "WINEPREFIX is not set\n";
            return 2;
        }
        link = std::filesystem::path(prefix) / "dosdevices" / "com200";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(pty.path(), link);
        command = {"wine", argv[argc - 1], "COM200"};
    }
    const Child echo = start(command);
    char ready[16] = {};
    if (echo.pid < 0 || !waitReadable(echo.output, 30000) ||
        read(echo.output, ready, sizeof ready) <= 0) {
        std::cerr << "port_echo did not start\n";
        return 1;
    }
    std::vector<double> samplesUs;
    for (int i = 0; i < Samples + WarmUp; ++i) {
        char byte = 'x';
        const auto sent = SteadyClock::now();
        if (write(pty.master(), &byte, 1) != 1 || !waitReadable(pty.master(), 2000) ||
            read(pty.master(), &byte, 1) != 1) {
            std::cerr << "byte lost after " << i << " round trips\n";
            break;
        }
        const auto back = SteadyClock::now();
        if (i >= WarmUp)
            samplesUs.push_back(std::chrono::duration<double, std::micro>(back - sent).count());
    }
    close(echo.input);
    waitpid(echo.pid, nullptr, 0);
    if (!link.empty()) std::filesystem::remove(link);
    if (samplesUs.empty()) return 1;
    std::sort(samplesUs.begin(), samplesUs.end());
    std::cout << (wine ? "wine" : "native") << ": " << samplesUs.size() << " round trips, median "
              << samplesUs[samplesUs.size() / 2] << " us, p99 "
              << samplesUs[samplesUs.size() * 99 / 100] << " us\n";
    return 0;
}
