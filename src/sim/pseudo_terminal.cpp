/*
 * Opens a raw-mode pseudo-terminal pair for a simulated device and waits on descriptors until an
 * optional steady-clock deadline. OpenPseudoTerminal keeps the POSIX order: open the master, grant
 * and unlock it, read the slave's name, open the slave, then make the slave raw.
 */
#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace voz::sim {

PseudoTerminal OpenPseudoTerminal() {
    PseudoTerminal pty;
    // On failure this closes whichever ends are open so far and throws with the saved errno; ends
    // not yet opened are still -1 and are skipped.
    auto check = [&pty](int result, const char* what) {
        if (result >= 0) return result;
        const int error = errno;
        for (int fd : {pty.slaveFd, pty.masterFd})
            if (fd >= 0) close(fd);
        throw std::system_error(error, std::generic_category(), what);
    };
    pty.masterFd = check(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC), "posix_openpt");
    check(grantpt(pty.masterFd), "grantpt");
    check(unlockpt(pty.masterFd), "unlockpt");
    char name[128];
    // A non-zero return is routed through check(-1) so that this failure also closes the master
    // and throws.
    if (ptsname_r(pty.masterFd, name, sizeof name) != 0) check(-1, "ptsname_r");
    pty.slavePath = name;
    pty.slaveFd = check(open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC), "open pty");
    termios raw{};
    check(tcgetattr(pty.slaveFd, &raw), "tcgetattr");
    cfmakeraw(&raw);
    check(tcsetattr(pty.slaveFd, TCSANOW, &raw), "tcsetattr");
    return pty;
}

int PollUntil(pollfd* fds, nfds_t count,
              std::optional<std::chrono::steady_clock::time_point> deadline) {
    if (!deadline) return ppoll(fds, count, nullptr, nullptr);
    using Clock = std::chrono::steady_clock;
    // A deadline already past clamps to zero, so ppoll only reports events that are ready and
    // returns at once.
    const auto wait = std::max(*deadline - Clock::now(), Clock::duration::zero());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    const timespec timeout{static_cast<time_t>(ns / 1'000'000'000),
                           static_cast<long>(ns % 1'000'000'000)};
    return ppoll(fds, count, &timeout, nullptr);
}

}  // namespace voz::sim
