#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace voz::sim {

PseudoTerminal OpenPseudoTerminal() {
    PseudoTerminal pty;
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
    if (ptsname_r(pty.masterFd, name, sizeof name) != 0) check(-1, "ptsname_r");
    pty.slavePath = name;
    pty.slaveFd = check(open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC), "open pty");
    termios raw{};
    check(tcgetattr(pty.slaveFd, &raw), "tcgetattr");
    cfmakeraw(&raw);
    check(tcsetattr(pty.slaveFd, TCSANOW, &raw), "tcsetattr");
    return pty;
}

}  // namespace voz::sim
