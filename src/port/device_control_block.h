#pragma once

#include <cstdint>

#include "port/port_settings.h"

namespace voz {

// The device-control block handed to a Windows serial driver for these settings: the
// settings' own block, made acceptable to every driver. Windows knows only binary mode, so
// that bit is always set; data bits other than 5..8 give 8; an unknown parity or stop-bit
// code gives none and one; a zero XON/XOFF character keeps the usual DC1/DC3 (a driver
// refuses equal ones).
TDCB toDeviceControlBlock(const TPortSettings& settings);

// The time-outs of an open port, in milliseconds: a read of n queued bytes or a write of n
// bytes gives up after n times the per-byte time; no interval or constant part.
struct SerialTimeouts {
    std::uint32_t readInterval = 0;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;
    std::uint32_t writeTotalConstant = 0;

    bool operator==(const SerialTimeouts&) const = default;
};

SerialTimeouts serialTimeouts(const TPortSettings& settings);

}  // namespace voz
