/*
 * Stands in for the serial driver under a port. The test side queues incoming bytes, changes modem
 * lines, raises hang-ups and arranges open or settings failures, while the port side opens,
 * configures, waits for events, reads and writes. One mutex guards all state. Each test-side
 * change sets a bit in a pending event mask and wakes waitEvent, which hands back the bits
 * gathered since its last call and clears them. Writes are stamped with the clock's time, and
 * opens, flushes and closes go to an optional journal callback.
 */
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "port/serial_backend.h"

namespace voz::test {

// A serial device driven by the test: bytes and line changes are injected, every call is
// journalled. The port owns it; the test keeps a plain pointer.
class FakeSerialBackend final : public SerialBackend {
  public:
    // Without a clock every write is stamped 0 ms.
    explicit FakeSerialBackend(Clock* clock = nullptr) : clock_(clock) {}

    // --- the test's side ---
    void inject(const Bytes& data) {
        std::lock_guard lock(mutex_);
        queued_ += data;
        // The bytes are queued before the Data bit is raised, so a woken reader finds them in
        // bytesQueued().
        raise(line_event::Data);
    }
    void changeLines(ModemLines lines) {
        std::lock_guard lock(mutex_);
        lines_ = lines;
        raise(line_event::ModemLines);
    }
    // Wakes the reader with a line event that changes nothing.
    void pulseLines() {
        std::lock_guard lock(mutex_);
        raise(line_event::ModemLines);
    }
    void hangUp() {
        std::lock_guard lock(mutex_);
        raise(line_event::HangUp);
    }
    // Opens fail with `error` while it is set; an empty error lets them succeed.
    void setOpenError(PortError error) {
        std::lock_guard lock(mutex_);
        openError_ = std::move(error);
    }
    // applySettings fails with `error` while it is set.
    void setSettingsError(PortError error) {
        std::lock_guard lock(mutex_);
        settingsError_ = std::move(error);
    }
    // Called with each journal line as it is written.
    void setJournal(std::function<void(const std::string&)> journal) {
        std::lock_guard lock(mutex_);
        journal_ = std::move(journal);
    }
    struct Write {
        Bytes data;
        std::uint64_t atMs;
    };
    std::vector<Write> writes() const {
        std::lock_guard lock(mutex_);
        return writes_;
    }
    std::vector<TPortSettings> applied() const {
        std::lock_guard lock(mutex_);
        return applied_;
    }
    bool isOpen() const {
        std::lock_guard lock(mutex_);
        return open_;
    }

    // --- the port's side ---
    PortError open(const std::string& portName) override {
        std::lock_guard lock(mutex_);
        // The open state follows the configured error: a failed open leaves the device closed and
        // returns that error to the port.
        const bool fails = openError_.failed();
        note("open " + portName + (fails ? " failed" : ""));
        open_ = !fails;
        return openError_;
    }
    PortError applySettings(const TPortSettings& settings) override {
        std::lock_guard lock(mutex_);
        // A failing call records nothing, so applied() lists only the settings that took.
        if (settingsError_.failed()) return settingsError_;
        applied_.push_back(settings);
        return {};
    }
    unsigned waitEvent() override {
        std::unique_lock lock(mutex_);
        // Blocks until some event bit is set. Bits raised in between merge, so one return can
        // report data, a line change and a wake-up together.
        changed_.wait(lock, [&] { return pending_ != 0; });
        return std::exchange(pending_, 0u);
    }
    void wakeUp() override {
        std::lock_guard lock(mutex_);
        raise(line_event::WakeUp);
    }
    std::size_t bytesQueued() override {
        std::lock_guard lock(mutex_);
        return queued_.size();
    }
    Bytes read(std::size_t count) override {
        std::lock_guard lock(mutex_);
        // Takes at most count bytes from the front; asking for more than is queued returns what
        // there is.
        Bytes data = queued_.substr(0, count);
        queued_.erase(0, count);
        return data;
    }
    bool write(const Bytes& data, std::uint32_t) override {
        std::lock_guard lock(mutex_);
        writes_.push_back({data, clock_ != nullptr ? clock_->nowMs() : 0});
        // The write is recorded even on a closed device, which then reports failure.
        return open_;
    }
    std::optional<ModemLines> modemLines() override {
        std::lock_guard lock(mutex_);
        // Always returns a value, never an empty optional.
        return lines_;
    }
    void flush() override {
        std::lock_guard lock(mutex_);
        note("flush");
    }
    bool close() override {
        std::lock_guard lock(mutex_);
        note("close");
        open_ = false;
        return true;
    }

  private:
    // Callers hold mutex_. The bit is ORed in, so events not yet taken by waitEvent are kept.
    void raise(unsigned event) {
        pending_ |= event;
        changed_.notify_all();
    }
    // Runs under mutex_, so the journal callback executes with the lock held and must not call
    // back into this object.
    void note(const std::string& line) {
        if (journal_) journal_(line);
    }

    Clock* clock_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    unsigned pending_ = 0;
    Bytes queued_;
    ModemLines lines_;
    bool open_ = false;
    PortError openError_;
    PortError settingsError_;
    std::function<void(const std::string&)> journal_;
    std::vector<Write> writes_;
    std::vector<TPortSettings> applied_;
};

}  // namespace voz::test
