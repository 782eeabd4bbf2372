/*
 * Reads the USETHREADPOOL choice once; the static keeps later environment changes from mattering.
 */
#include "port/reader_mode.h"

#include <cstdlib>

namespace voz {

bool threadPoolRequested(const char* value) {
    // Only a leading upper-case 'Y' counts; "yes" or an unset variable means no pool.
    return value != nullptr && value[0] == 'Y';
}

bool readerUsesThreadPool() {
    static const bool usePool = threadPoolRequested(std::getenv("USETHREADPOOL"));
    return usePool;
}

}  // namespace voz
