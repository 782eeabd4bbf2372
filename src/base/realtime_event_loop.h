#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>

#include "base/queued_event_loop.h"

namespace voz {

// Event loop on the steady clock, for the command line and end-to-end tests. The thread
// that calls run() is the UI thread.
class RealTimeEventLoop final : public QueuedEventLoop {
  public:
    void processPendingEvents() override;
    Clock& clock() override;

    // Runs until quit() is called.
    void run();
    // Safe from any thread.
    void quit();
    // Runs until `done` returns true or `timeoutMs` passed; returns the last value of `done`.
    bool runUntil(const std::function<bool()>& done, std::uint32_t timeoutMs);

  private:
    void onPosted() override;
    void waitForWork(std::uint64_t limit);

    std::condition_variable wake_;
    bool quit_ = false;
};

}  // namespace voz
