#include "port/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace voz {

void applyThreadPriority(TThreadPriority priority) {
    static constexpr int niceValues[] = {19, 10, 5, 0, -5, -10, -20};
    const int nice = niceValues[static_cast<int>(priority)];
    if (nice == 0) return;
    // On Linux a thread id names one thread for setpriority().
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}

}  // namespace voz
