/*
 * Steps a fake clock forward, running ready work at each due time.
 */
#include "base/virtual_event_loop.h"

namespace voz {

void VirtualEventLoop::advance(std::uint64_t ms) {
    const std::uint64_t target = now_ + ms;
    runReady(now_);
    // From now 100, advance(50) with timers due at 120 and 140 fires them at 120 and 140, then
    // stops at 150.
    for (auto due = nextDue(); due && *due <= target; due = nextDue()) {
        if (*due > now_) now_ = *due;
        runReady(now_);
    }
    now_ = target;
    runReady(now_);
}

bool VirtualEventLoop::advanceToNextTimer() {
    runReady(now_);
    const auto due = nextDue();
    if (!due) return false;
    if (*due > now_) now_ = *due;
    runReady(now_);
    return true;
}

}  // namespace voz
