#pragma once

#include <cstdint>

#include "base/queued_event_loop.h"

namespace voz {

// Event loop on a fake clock for unit tests: time moves only when the test says so, and
// nothing ever sleeps.
class VirtualEventLoop final : public QueuedEventLoop, private Clock {
  public:
    void processPendingEvents() override { runReady(now_); }
    Clock& clock() override { return *this; }

    // Moves time forward by `ms`, firing every timer that falls due on the way, in order,
    // with the clock standing at each one's due time.
    void advance(std::uint64_t ms);
    // Advances to the next timer (if any) and fires it; returns false when no timer runs.
    bool advanceToNextTimer();

    std::uint64_t nowMs() const override { return now_; }
    // A sleep on the loop's thread just moves virtual time, without firing timers.
    void sleepMs(std::uint32_t ms) override { now_ += ms; }

  private:
    std::uint64_t now_ = 0;
};

}  // namespace voz
