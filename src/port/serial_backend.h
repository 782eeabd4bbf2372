#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "port/port_error.h"
#include "port/port_settings.h"

namespace voz {

// What woke a reader; several may come at once.
namespace line_event {
inline constexpr unsigned Data = 1u << 0;        // bytes are queued
inline constexpr unsigned ModemLines = 1u << 1;  // CTS, DSR, RI or DCD changed
inline constexpr unsigned WakeUp = 1u << 2;      // wakeUp() was called
inline constexpr unsigned HangUp = 1u << 3;      // the device went away
}  // namespace line_event

// The four modem-status inputs.
struct ModemLines {
    bool cts = false;
    bool dsr = false;
    bool ring = false;
    bool rlsd = false;
};

// One platform's serial device. The port calls open, applySettings, write, flush and close
// on its owner's thread; waitEvent, bytesQueued, read and modemLines on its reader. The
// device stays open until close() returns, and close() is called only after the reader ended.
class SerialBackend {
  public:
    virtual ~SerialBackend() = default;

    // Opens the device named by a port name (see the backend for its name rules); a failed
    // open says why.
    virtual PortError open(const std::string& portName) = 0;
    // A failure means the driver refused the settings; the device stays open.
    virtual PortError applySettings(const TPortSettings& settings) = 0;
    // Blocks until at least one line_event; never times out.
    virtual unsigned waitEvent() = 0;
    // Ends a waitEvent() in progress, or the next one. Safe from any thread.
    virtual void wakeUp() = 0;
    virtual std::size_t bytesQueued() = 0;
    // Reads at most `count` bytes without blocking.
    virtual Bytes read(std::size_t count) = 0;
    // Writes all bytes unless `timeoutMs` passes first; false on failure or time-out.
    virtual bool write(const Bytes& data, std::uint32_t timeoutMs) = 0;
    virtual std::optional<ModemLines> modemLines() = 0;
    // Waits until the output has left the driver.
    virtual void flush() = 0;
    virtual bool close() = 0;
};

// The serial devices of the platform the program was built for; each platform's backend
// file defines it.
std::unique_ptr<SerialBackend> makeSystemSerialBackend();

}  // namespace voz
