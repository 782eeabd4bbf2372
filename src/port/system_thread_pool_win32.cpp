/*
 * Lends work to the Windows thread pool by moving the std::function to the heap; runWork takes
 * ownership, runs it and frees it.
 */
#include <windows.h>

#include <memory>

#include "port/system_thread_pool.h"

namespace voz {

namespace {

DWORD WINAPI runWork(void* context) {
    const std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(context));
    (*work)();
    return 0;
}

}  // namespace

bool runOnSystemThreadPool(std::function<void()> work) {
    auto item = std::make_unique<std::function<void()>>(std::move(work));
    if (!QueueUserWorkItem(runWork, item.get(), WT_EXECUTELONGFUNCTION)) return false;
    // The heap copy is released only once queuing has succeeded.
    item.release();
    return true;
}

}  // namespace voz
