#pragma once

#include <string>

#include "port/modem_line_watcher.h"
#include "port/serial_backend.h"

namespace voz {

// Device path of a port name: a name starting with '/' is used as given; "COMn" (n >= 1,
// any letter case) is the n-th built-in UART "/dev/ttyS<n-1>"; any other name is looked up
// in /dev ("ttyUSB0" -> "/dev/ttyUSB0").
std::string posixDevicePath(const std::string& portName);

// termios serial device. The device is opened exclusively (TIOCEXCL and an advisory lock),
// non-blocking and without becoming the controlling terminal. The reader sleeps in poll() on
// the device, an eventfd used for wake-ups and one for modem-line changes, which a
// ModemLineWatcher reports where the driver can wait for them (not on a pseudo-terminal).
class PosixSerialBackend final : public SerialBackend {
  public:
    PosixSerialBackend();
    ~PosixSerialBackend() override;
    PosixSerialBackend(const PosixSerialBackend&) = delete;
    PosixSerialBackend& operator=(const PosixSerialBackend&) = delete;

    PortError open(const std::string& portName) override;
    PortError applySettings(const TPortSettings& settings) override;
    unsigned waitEvent() override;
    void wakeUp() override;
    std::size_t bytesQueued() override;
    Bytes read(std::size_t count) override;
    bool write(const Bytes& data, std::uint32_t timeoutMs) override;
    std::optional<ModemLines> modemLines() override;
    void flush() override;
    bool close() override;

  private:
    void applyLineControl(const TPortSettings& settings);

    int fd_ = -1;
    // Why the wake-up descriptors could not be made; no open succeeds then.
    int setupErrno_ = 0;
    int wakeFd_ = -1;
    int linesFd_ = -1;
    ModemLineWatcher linesWatcher_;
};

}  // namespace voz
