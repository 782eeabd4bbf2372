#pragma once

#include <string>

namespace voz {

// Why a serial device could not be opened or set up: the system's error number (0 when
// nothing failed) and a short lower-case reason to show the user.
struct PortError {
    int code = 0;
    std::string text;

    bool failed() const { return code != 0; }
};

// The reason for an error number: "permission denied", "no such device", "busy" (another
// program holds the port), "not a serial device", else the system's own text.
PortError portErrorFromErrno(int code);

}  // namespace voz
