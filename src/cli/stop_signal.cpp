/*
 * Lets a serving command block SIGINT and SIGTERM in the calling thread, and later wait for one of
 * them synchronously with sigwait instead of a handler.
 */
#include "cli/stop_signal.h"

#include <pthread.h>
#include <signal.h>

namespace voz::cli {
namespace {

sigset_t stopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    return stop;
}

}  // namespace

void BlockStopSignals() {
    const sigset_t stop = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // Resets a disposition inherited as SIG_IGN, since an ignored signal is discarded even while
    // it is blocked.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
}

void WaitForStopSignal() {
    const sigset_t stop = stopSignals();
    int received = 0;
    sigwait(&stop, &received);
}

}  // namespace voz::cli
