/*
 * Maps each TThreadPriority, by its position in the enum, to the Win32 level of the same name and
 * applies it to the calling thread.
 */
#include <windows.h>

#include "port/thread_priority.h"

namespace voz {

void applyThreadPriority(TThreadPriority priority) {
    static constexpr int levels[] = {THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,
                                     THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
                                     THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
                                     THREAD_PRIORITY_TIME_CRITICAL};
    SetThreadPriority(GetCurrentThread(), levels[static_cast<int>(priority)]);
}

}  // namespace voz
