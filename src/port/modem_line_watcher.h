#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace voz {

// Waits for modem-line changes (CTS, DSR, RI, DCD) of a serial device on a thread of its
// own and calls `changed` there after each one. The driver can only be waited on in a call
// that a change, a hang-up or a signal ends, so stop() interrupts it with a real-time signal
// (modemLineWatcherSignal()) whose handler does nothing; that handler is installed for the
// whole process the first time a watcher starts.
class ModemLineWatcher {
  public:
    ModemLineWatcher() = default;
    ~ModemLineWatcher() { stop(); }
    ModemLineWatcher(const ModemLineWatcher&) = delete;
    ModemLineWatcher& operator=(const ModemLineWatcher&) = delete;

    // Starts watching `fd` when its driver can wait for line changes (a pseudo-terminal
    // cannot); false, and no thread, otherwise. The device must stay open until stop().
    bool start(int fd, std::function<void()> changed);
    // Runs `waitStep` again and again on the watcher thread until it returns false or stop()
    // is called. It may block in a system call: stop() makes that call fail with EINTR.
    void startLoop(std::function<bool()> waitStep);
    // Returns once the thread has exited; does nothing when none runs.
    void stop();
    bool running() const { return thread_.joinable(); }

  private:
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable exitedChanged_;
    bool exited_ = false;
};

// The signal that interrupts a watcher's wait.
int modemLineWatcherSignal();

}  // namespace voz
