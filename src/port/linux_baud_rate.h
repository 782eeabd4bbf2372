#pragma once

#include <cstdint>
#include <optional>

namespace voz {

// Sets any integer rate on an open tty (Linux termios2 with BOTHER). Kept apart because the
// kernel's termios2 header cannot share a file with <termios.h>. Returns false when the
// driver refuses.
bool setCustomBaudRate(int fd, std::uint32_t rate);

// The output rate set on an open tty, any integer rate; empty when it cannot be read. On a
// pseudo-terminal's master it reads what the slave's user set.
std::optional<std::uint32_t> customBaudRate(int fd);

}  // namespace voz
