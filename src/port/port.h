#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "base/clock.h"
#include "port/custom_port.h"
#include "port/port_error.h"
#include "port/port_settings.h"
#include "port/port_status.h"
#include "port/serial_backend.h"
#include "port/thread_priority.h"

namespace voz {

// Milliseconds one byte takes on the line, at least 1: 10000 / rate rounded half to even
// after adding 0.5 (19200 -> 1, 9600 -> 2, 1200 -> 9, 50 -> 200). A rate of 0 or less gives 1.
std::uint32_t perByteTimeMs(std::int32_t baudRate);

// A serial port: owns its settings, writes on the caller's thread and runs one reader thread
// that hands every received chunk to the listeners. Open, Close, SendData and Flush belong
// to the owner's thread. Test Active() after opening; LastError() says why an open failed.
class TPort : public TCustomPort {
  public:
    // The machine's serial devices on the steady clock.
    TPort();
    TPort(std::unique_ptr<SerialBackend> backend, Clock& clock);
    ~TPort() override;

    bool Active() const override { return active_.load(); }
    // True opens (an open port is closed and opened again with the current settings);
    // false closes.
    void setActive(bool on) override;
    // True when the device opened and took the settings. A device that refuses the settings
    // is closed again: it would talk at a line speed nobody asked for.
    bool Open();
    // Why the last open failed; empty after a successful one.
    const PortError& LastError() const { return lastError_; }
    // "Порт NAME не открыт: " and the last error's text.
    std::string OpenFailureText() const override;
    // False when a close is already in progress; links get DoClose even on a closed port.
    bool Close();
    // Writes, blocking until the line took the bytes, then notifies senders. Senders see
    // every string, also an empty one or one that could not be written.
    void SendData(const Bytes& AData) override;
    // Waits until the output has left the driver.
    void Flush() override;

    // Edit in place and write Active true to apply.
    TPortSettings& Settings() { return settings_; }
    const TPortSettings& Settings() const { return settings_; }
    TPortStatus Status() const;
    // Applied to the reader thread when it starts.
    TThreadPriority Priority() const { return priority_; }
    void setPriority(TThreadPriority priority) { priority_ = priority; }
    // Per-byte time of the last open; a write of n bytes gives up after n times this.
    std::uint32_t ByteTimeMs() const { return byteTimeMs_; }

    // Runs on the reader (or on the opening thread for the first reading of the lines).
    TPortStatusEvent OnChangeStatus;

  protected:
    void ReceiveData(const Bytes& AData) override;

  private:
    struct ReaderRun;

    void startReader();
    void stopReader();
    void ReaderLoop(ReaderRun& run);
    void readLineStatus();

    std::unique_ptr<SerialBackend> backend_;
    Clock& clock_;
    TPortSettings settings_;
    TThreadPriority priority_ = TThreadPriority::tpNormal;
    std::atomic<bool> active_{false};
    std::atomic<bool> closing_{false};
    std::uint32_t byteTimeMs_ = 1;
    PortError lastError_;
    bool appliedDtr_ = false;
    // Clock time of the last received chunk; negative before the first.
    std::atomic<std::int64_t> lastReceptionMs_{-1};

    mutable std::mutex statusMutex_;
    TPortStatus status_;

    std::shared_ptr<ReaderRun> reader_;
    std::thread readerThread_;
    // A reader stopped from its own listener, still finishing that notification.
    std::mutex orphanMutex_;
    std::shared_ptr<ReaderRun> orphan_;
    // The reader was started as a pool worker; cleared when it stops in time.
    bool poolReader_ = false;
};

}  // namespace voz
