/*
 * Implements the recursive, cancellable lock with an owner thread id and a depth, guarded by a
 * mutex and a condition variable.
 */
#include "port/listener_lock.h"

namespace voz {

bool ListenerLock::lockUnless(const std::atomic<bool>* cancel) {
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] {
        // The wait ends when the lock is free, already owned by this thread, or cancelled.
        return depth_ == 0 || owner_ == self || (cancel != nullptr && cancel->load());
    });
    // A cancelled wait returns without taking the lock.
    if (depth_ != 0 && owner_ != self) return false;
    owner_ = self;
    ++depth_;
    return true;
}

void ListenerLock::unlock() {
    std::lock_guard lock(mutex_);
    // Waiters are woken only when the outermost unlock frees the lock.
    if (--depth_ == 0) {
        owner_ = std::thread::id();
        released_.notify_all();
    }
}

void ListenerLock::wakeWaiters() {
    std::lock_guard lock(mutex_);
    released_.notify_all();
}

}  // namespace voz
