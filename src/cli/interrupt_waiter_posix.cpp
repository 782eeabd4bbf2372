/*
 * Blocks SIGINT and SIGTERM in the creating thread and starts a thread that waits for them with
 * sigwait, then quits the loop. The destructor sets leaving, wakes that thread with SIGTERM, and
 * joins it.
 */
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <thread>

#include "cli/interrupt_waiter.h"

namespace voz::cli {

struct InterruptWaiter::Waiter {
    sigset_t signals;
    std::atomic<bool> leaving{false};
    std::thread thread;
};

InterruptWaiter::InterruptWaiter(RealTimeEventLoop& loop) : waiter_(std::make_unique<Waiter>()) {
    Waiter& w = *waiter_;
    sigemptyset(&w.signals);
    sigaddset(&w.signals, SIGINT);
    sigaddset(&w.signals, SIGTERM);
    // Threads created afterwards, the waiter included, inherit this mask, so sigwait is the only
    // way these signals are taken.
    pthread_sigmask(SIG_BLOCK, &w.signals, nullptr);
    w.thread = std::thread([&w, &loop] {
        int signal = 0;
        sigwait(&w.signals, &signal);
        // leaving is set when the destructor sends its own wake-up signal, so that signal does not
        // quit the loop.
        if (!w.leaving) loop.quit();
    });
}

// Also when the command fails before any signal came.
InterruptWaiter::~InterruptWaiter() {
    waiter_->leaving = true;
    // The signal is blocked, so it ends the waiter's sigwait instead of ending the process.
    pthread_kill(waiter_->thread.native_handle(), SIGTERM);
    waiter_->thread.join();
}

}  // namespace voz::cli
