#pragma once

#include <memory>

#include "base/realtime_event_loop.h"

namespace voz::cli {

// While it lives, Ctrl+C or a termination request quits `loop`. Create it before any other
// thread starts: on POSIX the signals are blocked for every thread but its own waiter.
class InterruptWaiter {
  public:
    explicit InterruptWaiter(RealTimeEventLoop& loop);
    ~InterruptWaiter();
    InterruptWaiter(const InterruptWaiter&) = delete;
    InterruptWaiter& operator=(const InterruptWaiter&) = delete;

  private:
    struct Waiter;
    std::unique_ptr<Waiter> waiter_;
};

}  // namespace voz::cli
