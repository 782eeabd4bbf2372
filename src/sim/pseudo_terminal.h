#pragma once

#include <poll.h>

#include <chrono>
#include <optional>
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

// Waits for events on `fds` until `deadline` (none: for ever) and answers what ppoll answers.
int PollUntil(pollfd* fds, nfds_t count,
              std::optional<std::chrono::steady_clock::time_point> deadline);

}  // namespace voz::sim
