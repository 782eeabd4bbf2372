// Kept apart: the kernel's termios2 header clashes with the C library's <termios.h>.
#include "sim/pty_line_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace voz::sim {

std::optional<unsigned> ptyLineSpeed(int masterFd) {
    // Termios requests on a master act on its slave, which is what the far end configured.
    struct termios2 settings {};
    if (ioctl(masterFd, TCGETS2, &settings) != 0) return std::nullopt;
    return settings.c_ospeed;
}

}  // namespace voz::sim
