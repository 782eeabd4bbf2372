#pragma once

#include <cstdint>
#include <functional>

#include "base/clock.h"

namespace voz {

// The UI thread's loop: everything that touches form state runs on it.
class EventLoop {
  public:
    using TimerId = std::uint64_t;

    virtual ~EventLoop() = default;

    // Queues a task for the loop's thread. Safe from any thread.
    virtual void post(std::function<void()> task) = 0;

    // Starts a periodic timer whose first tick comes intervalMs from now.
    virtual TimerId startTimer(std::uint32_t intervalMs, std::function<void()> onTick) = 0;
    // Stops a timer; unknown or stopped ids are ignored. Safe inside the timer's own tick.
    virtual void stopTimer(TimerId id) = 0;

    // Runs what is ready now (posted tasks, due timers) without waiting, so a long wait on
    // the UI thread keeps the interface alive.
    virtual void processPendingEvents() = 0;

    virtual Clock& clock() = 0;
};

}  // namespace voz
