#include "port/system_thread_pool.h"

namespace voz {

// POSIX has no process thread pool to lend a worker.
bool runOnSystemThreadPool(std::function<void()>) {
    return false;
}

}  // namespace voz
