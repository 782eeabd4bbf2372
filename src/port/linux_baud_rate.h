#pragma once

#include <cstdint>

namespace voz {

// Sets any integer rate on an open tty (Linux termios2 with BOTHER). Kept apart because the
// kernel's termios2 header cannot share a file with <termios.h>. Returns false when the
// driver refuses.
bool setCustomBaudRate(int fd, std::uint32_t rate);

}  // namespace voz
