/*
 * Reads and sets arbitrary tty baud rates through termios2.
 */
#include "port/linux_baud_rate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace voz {

bool setCustomBaudRate(int fd, std::uint32_t rate) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) return false;
    // Clears the output and input rate codes and sets BOTHER for both, so the driver takes
    // c_ispeed and c_ospeed as literal rates; the other flags are kept from the read.
    tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = rate;
    tio.c_ospeed = rate;
    return ioctl(fd, TCSETS2, &tio) == 0;
}

std::optional<std::uint32_t> customBaudRate(int fd) {
    termios2 tio{};
    if (ioctl(fd, TCGETS2, &tio) != 0) return std::nullopt;
    return tio.c_ospeed;
}

}  // namespace voz
