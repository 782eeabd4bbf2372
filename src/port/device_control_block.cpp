/*
 * Turns port settings into the driver's device-control block, replacing values a driver would
 * refuse, and derives the open port's time-outs from the baud rate.
 */
#include "port/device_control_block.h"

#include "port/port.h"

namespace voz {

namespace {

constexpr char Dc1 = 0x11;
constexpr char Dc3 = 0x13;

}  // namespace

TDCB toDeviceControlBlock(const TPortSettings& settings) {
    TDCB block = settings.DCB();
    // The length field is always set to the struct's own size, whatever the settings' block held.
    block.DCBlength = sizeof(TDCB);
    block.Flags |= dcb::fBinary;
    // For example, 4 or 9 data bits become 8.
    if (block.ByteSize < 5 || block.ByteSize > 8) block.ByteSize = 8;
    if (block.Parity > static_cast<std::uint8_t>(TParitys::Space))
        block.Parity = static_cast<std::uint8_t>(TParitys::None);
    if (block.StopBits > static_cast<std::uint8_t>(TStopBits::Two))
        block.StopBits = static_cast<std::uint8_t>(TStopBits::One);
    if (block.XonChar == 0) block.XonChar = Dc1;
    if (block.XoffChar == 0) block.XoffChar = Dc3;
    return block;
}

SerialTimeouts serialTimeouts(const TPortSettings& settings) {
    const std::uint32_t perByte = perByteTimeMs(settings.BaudRate());
    SerialTimeouts timeouts;
    timeouts.readTotalMultiplier = perByte;
    // At 9600 baud the per-byte time is 2 ms, so a 100-byte write may take 200 ms.
    timeouts.writeTotalMultiplier = perByte;
    return timeouts;
}

}  // namespace voz
