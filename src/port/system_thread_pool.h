#pragma once

#include <functional>

namespace voz {

// Runs `work` once on a worker of the system's thread pool, as a long-running item; false
// when the platform has no such pool or refused the item (the caller then starts a thread).
bool runOnSystemThreadPool(std::function<void()> work);

}  // namespace voz
