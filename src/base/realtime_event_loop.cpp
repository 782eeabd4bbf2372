/*
 * Runs the queued loop on the system clock. runUntil alternates runReady with a condition-variable
 * wait that ends at the earliest timer, at the caller's limit, when a task is posted, or when
 * quit() is called. quit() sets a flag under mutex_ that the next check in runUntil consumes.
 */
#include "base/realtime_event_loop.h"

#include <algorithm>
#include <chrono>

namespace voz {

Clock& RealTimeEventLoop::clock() {
    return SystemClock::instance();
}

void RealTimeEventLoop::processPendingEvents() {
    runReady(clock().nowMs());
}

void RealTimeEventLoop::onPosted() {
    wake_.notify_all();
}

void RealTimeEventLoop::quit() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
}

void RealTimeEventLoop::waitForWork(std::uint64_t limit) {
    std::uint64_t until = limit;
    if (auto due = nextDue()) until = std::min(until, *due);
    const std::uint64_t now = clock().nowMs();
    // Something is already due, or the limit has passed, so return without waiting.
    if (until <= now) return;
    std::unique_lock lock(mutex_);
    // The predicate is checked under mutex_, which post() also holds while queuing, so a task
    // posted after nextDue() still ends the wait.
    wake_.wait_for(lock, std::chrono::milliseconds(until - now),
                   [this] { return quit_ || hasTasksLocked(); });
}

void RealTimeEventLoop::run() {
    // `done` is never true, so this returns only after quit() or after UINT32_MAX ms.
    runUntil([] { return false; }, UINT32_MAX);
}

bool RealTimeEventLoop::runUntil(const std::function<bool()>& done, std::uint32_t timeoutMs) {
    const std::uint64_t limit = clock().nowMs() + timeoutMs;
    for (;;) {
        runReady(clock().nowMs());
        // `done` is checked after each round of work and before the time limit, so work that
        // finishes at the limit still returns true.
        if (done()) return true;
        {
            std::lock_guard lock(mutex_);
            if (quit_) {
                // The flag is reset so the loop can run again; a quit() while no loop runs ends
                // the next runUntil.
                quit_ = false;
                return false;
            }
        }
        if (clock().nowMs() >= limit) return false;
        waitForWork(limit);
    }
}

}  // namespace voz
