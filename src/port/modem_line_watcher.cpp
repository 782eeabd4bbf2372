/*
 * Runs a blocking wait loop on its own thread and stops it by signalling that thread. start reads
 * the serial interrupt counters once, to reject devices that lack them, and then loops: it
 * compares the counters, calls `changed` on any difference, and blocks until the watched lines
 * change. stop sets stopping_ and keeps sending the signal until the thread reports exited_ under
 * mutex_, then joins it.
 */
#include "port/modem_line_watcher.h"

#include <linux/serial.h>
#include <pthread.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <chrono>
#include <csignal>

namespace voz {

namespace {

// The four lines the wait ends on: CTS, DSR, RI and DCD.
constexpr unsigned long WatchedLines = TIOCM_CTS | TIOCM_DSR | TIOCM_RNG | TIOCM_CD;
// A signal can land just before the thread enters its wait; it is sent again after this.
constexpr auto ResendAfter = std::chrono::milliseconds(5);

void ignoreSignal(int) {}

void installSignalHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = ignoreSignal;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: the interrupted wait must return EINTR.
        action.sa_flags = 0;
        sigaction(modemLineWatcherSignal(), &action, nullptr);
    });
}

bool sameLineCounts(const serial_icounter_struct& a, const serial_icounter_struct& b) {
    return a.cts == b.cts && a.dsr == b.dsr && a.rng == b.rng && a.dcd == b.dcd;
}

}  // namespace

int modemLineWatcherSignal() {
    return SIGRTMIN + 3;
}

bool ModemLineWatcher::start(int fd, std::function<void()> changed) {
    serial_icounter_struct last{};
    // A pseudo-terminal fails here, so no thread is started for it.
    if (ioctl(fd, TIOCGICOUNT, &last) != 0) return false;
    startLoop([fd, changed = std::move(changed), last]() mutable {
        // The counters also catch a change made between two waits.
        serial_icounter_struct now{};
        if (ioctl(fd, TIOCGICOUNT, &now) != 0) return false;
        if (!sameLineCounts(now, last)) {
            last = now;
            changed();
        }
        // EINTR keeps the loop going so that the next pass checks stopping_; any other failure
        // ends the thread.
        return ioctl(fd, TIOCMIWAIT, WatchedLines) == 0 || errno == EINTR;
    });
    return true;
}

void ModemLineWatcher::startLoop(std::function<bool()> waitStep) {
    // A running loop is stopped before a new one starts, so only one thread ever exists.
    stop();
    installSignalHandler();
    stopping_ = false;
    exited_ = false;
    thread_ = std::thread([this, waitStep = std::move(waitStep)] {
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, modemLineWatcherSignal());
        // Unblocks the signal on this thread so that pthread_kill reaches it even if the starting
        // thread blocks it.
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        while (!stopping_ && waitStep()) {
        }
        std::lock_guard lock(mutex_);
        exited_ = true;
        exitedChanged_.notify_all();
    });
}

void ModemLineWatcher::stop() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    {
        std::unique_lock lock(mutex_);
        while (!exited_) {
            // The signal is sent again every 5 ms, because one sent before the thread entered its
            // wait is lost.
            pthread_kill(thread_.native_handle(), modemLineWatcherSignal());
            exitedChanged_.wait_for(lock, ResendAfter, [&] { return exited_; });
        }
    }
    thread_.join();
}

}  // namespace voz
