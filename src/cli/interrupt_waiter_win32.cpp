#include <windows.h>

#include <mutex>

#include "cli/interrupt_waiter.h"

namespace voz::cli {

namespace {

// The console calls its handlers on a thread of its own; one loop listens at a time.
std::mutex listenerMutex;
RealTimeEventLoop* listener = nullptr;

BOOL WINAPI onConsoleControl(DWORD) {
    std::lock_guard lock(listenerMutex);
    if (listener == nullptr) return FALSE;
    listener->quit();
    return TRUE;
}

}  // namespace

struct InterruptWaiter::Waiter {};

InterruptWaiter::InterruptWaiter(RealTimeEventLoop& loop) {
    {
        std::lock_guard lock(listenerMutex);
        listener = &loop;
    }
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

InterruptWaiter::~InterruptWaiter() {
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    std::lock_guard lock(listenerMutex);
    listener = nullptr;
}

}  // namespace voz::cli
