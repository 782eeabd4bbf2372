#pragma once

#include <windows.h>

#include <string>

#include "port/serial_backend.h"

namespace voz {

// The path CreateFile opens for a port name: a name that already is a device path
// ("\\.\COM12", "\\?\...") is used as given; any other name ("COM3", "COM12", "CNCA0") is
// put in the device namespace, the only form that reaches COM10 and above.
std::string win32DevicePath(const std::string& portName);

// The error of a failed Win32 call: its GetLastError() code and the system's message.
PortError portErrorFromWin32(unsigned long code);

// Windows serial device, opened exclusively for overlapped I/O. The reader sleeps on two
// events: the one of its pending WaitCommEvent and one that wakeUp() signals, so a close
// never waits for line activity.
class Win32SerialBackend final : public SerialBackend {
  public:
    Win32SerialBackend();
    ~Win32SerialBackend() override;
    Win32SerialBackend(const Win32SerialBackend&) = delete;
    Win32SerialBackend& operator=(const Win32SerialBackend&) = delete;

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
    struct QueueState {
        DWORD errors;        // CE_* line errors since the last call
        std::size_t queued;  // bytes waiting to be read
    };
    // Clears line errors (with AbortOnError the driver refuses all I/O until then); nothing
    // when the device is gone.
    std::optional<QueueState> clearErrors();
    unsigned failedWait();
    unsigned eventsOf(DWORD mask);
    void cancelWait();

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    HANDLE wakeEvent_ = nullptr;
    OVERLAPPED waitBlock_{};
    OVERLAPPED readBlock_{};
    OVERLAPPED writeBlock_{};
    DWORD eventMask_ = 0;
    bool waitPending_ = false;
};

}  // namespace voz
