#pragma once

#include <string>

namespace voz::sim {

// A new pseudo-terminal in raw mode: a simulated device serves the master, clients open
// `slavePath`. The slave stays open so that the master never hangs up between clients.
struct PseudoTerminal {
    int masterFd = -1;
    int slaveFd = -1;
    std::string slavePath;
};

// Both ends non-blocking and close-on-exec. Throws std::system_error, having closed what it
// opened.
PseudoTerminal OpenPseudoTerminal();

}  // namespace voz::sim
