#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "base/event_loop.h"

namespace voz {

// The task queue and timer table shared by the loops that run outside a GUI toolkit.
class QueuedEventLoop : public EventLoop {
  public:
    void post(std::function<void()> task) override;
    TimerId startTimer(std::uint32_t intervalMs, std::function<void()> onTick) override;
    void stopTimer(TimerId id) override;

  protected:
    // Runs the tasks posted so far, then each timer due at or before `now`, earliest first.
    // Returns true when anything ran.
    bool runReady(std::uint64_t now);
    // Due time of the earliest timer.
    std::optional<std::uint64_t> nextDue() const;
    bool hasTasks() const;
    // The same, for a caller that holds mutex_.
    bool hasTasksLocked() const { return !tasks_.empty(); }
    // Called after post() queued a task (wakes a sleeping loop).
    virtual void onPosted() {}

    mutable std::mutex mutex_;

  private:
    bool runTasks();
    bool fireOneDue(std::uint64_t now);

    struct Entry {
        std::uint32_t interval;
        std::uint64_t due;
        std::uint64_t order;  // keeps timers due at the same time in start order
        std::function<void()> onTick;
    };
    std::deque<std::function<void()>> tasks_;
    std::map<TimerId, Entry> timers_;
    TimerId nextId_ = 1;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace voz
