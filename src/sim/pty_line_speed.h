#pragma once

#include <optional>

namespace voz::sim {

// The line speed (bit/s) the far end has set on a pseudo-terminal, read through its master.
// Any rate, not only the standard ones. Empty when it cannot be read.
std::optional<unsigned> ptyLineSpeed(int masterFd);

}  // namespace voz::sim
