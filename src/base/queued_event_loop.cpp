/*
 * Keeps posted tasks in a deque guarded by mutex_ and timers in a map by id, with due times on the
 * loop's clock. runReady drains the tasks, then fires due timers one at a time, earliest first and
 * in start order on ties, running newly posted tasks after each tick. The timer table and the
 * counters are used without the lock.
 */
#include "base/queued_event_loop.h"

#include <utility>

namespace voz {

void QueuedEventLoop::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // onPosted is called after the lock is released, so a loop woken by it can take mutex_ at
    // once.
    onPosted();
}

EventLoop::TimerId QueuedEventLoop::startTimer(std::uint32_t intervalMs,
                                               std::function<void()> onTick) {
    const TimerId id = nextId_++;
    // The first tick is due one interval after the timer starts, not immediately.
    timers_[id] = Entry{intervalMs, clock().nowMs() + intervalMs, nextOrder_++, std::move(onTick)};
    return id;
}

void QueuedEventLoop::stopTimer(TimerId id) {
    timers_.erase(id);
}

bool QueuedEventLoop::hasTasks() const {
    std::lock_guard lock(mutex_);
    return !tasks_.empty();
}

std::optional<std::uint64_t> QueuedEventLoop::nextDue() const {
    std::optional<std::uint64_t> due;
    for (const auto& [id, e] : timers_)
        if (!due || e.due < *due) due = e.due;
    return due;
}

bool QueuedEventLoop::runTasks() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Tasks run outside the lock, so they may post again; those new tasks wait for the next
        // runTasks.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return !batch.empty();
}

bool QueuedEventLoop::fireOneDue(std::uint64_t now) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due > now) continue;
        if (best == timers_.end() || it->second.due < best->second.due ||
            (it->second.due == best->second.due && it->second.order < best->second.order))
            best = it;
    }
    if (best == timers_.end()) return false;
    // Next tick counts from this one, so a late loop does not burst.
    best->second.due = now + (best->second.interval ? best->second.interval : 1);
    // A fresh order puts the timer after others that fall due at the same time.
    best->second.order = nextOrder_++;
    // The callback is copied because the tick may erase its own entry.
    auto onTick = best->second.onTick;  // the tick may stop or replace its own timer
    onTick();
    return true;
}

bool QueuedEventLoop::runReady(std::uint64_t now) {
    bool ran = runTasks();
    // A fired timer's next due time lies past `now`, so this ends.
    while (fireOneDue(now)) {
        ran = true;
        // Tasks posted by a tick run before the next due timer fires.
        runTasks();
    }
    return ran;
}

}  // namespace voz
