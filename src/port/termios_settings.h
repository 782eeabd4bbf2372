#pragma once

#include <termios.h>

#include <cstdint>

#include "port/port_settings.h"

namespace voz {

// The termios form of a port's settings. Rates without a Bnnn constant are left out of
// `tio` and set afterwards through setCustomBaudRate().
struct TermiosSettings {
    termios tio{};
    std::uint32_t baudRate = 0;
    bool standardBaudRate = false;
};

// Raw mode with the line settings applied on top of `current` (the device's present state).
// Windows-only DCB features (DSR flow and sensitivity, error-char replacement, null
// discarding, abort on error, continue-on-XOFF, XON/XOFF limits) have no termios form and
// are left out. Data bits other than 5..7 give 8; one and a half stop bits give CSTOPB,
// which UARTs turn into 1.5 stop bits at 5 data bits. A zero XON/XOFF character keeps the
// usual DC1/DC3.
TermiosSettings toTermios(const TPortSettings& settings, const termios& current);

}  // namespace voz
