#pragma once

#include <cstdint>
#include <functional>

#include "base/event_loop.h"
#include "base/signal.h"

namespace voz {

// A periodic UI timer. Setting the interval or enabling a disabled timer starts its
// countdown anew; engines rely on that to restart a wait.
class Timer {
  public:
    explicit Timer(EventLoop& loop, std::uint32_t intervalMs = 1000, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::uint32_t Interval() const { return interval_; }
    void setInterval(std::uint32_t ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Starts the countdown anew (disable and enable again).
    void restart();

    // Every listener, on every tick.
    Signal<> OnTimer;

  private:
    void schedule();
    void unschedule();

    EventLoop& loop_;
    std::uint32_t interval_;
    bool enabled_ = false;
    EventLoop::TimerId id_ = 0;
};

}  // namespace voz
