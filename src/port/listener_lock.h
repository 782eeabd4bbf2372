#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace voz {

// A recursive lock whose waiters can be told to give up: a reader waiting to deliver must
// not hold up its own stop when the stopping thread is itself inside a notification.
class ListenerLock {
  public:
    void lock() { lockUnless(nullptr); }
    // Waits for the lock until `cancel` (if given) becomes true; false when it gave up.
    bool lockUnless(const std::atomic<bool>* cancel);
    void unlock();
    // Makes waiters look at their cancel flags again.
    void wakeWaiters();

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::thread::id owner_;
    unsigned depth_ = 0;
};

}  // namespace voz
