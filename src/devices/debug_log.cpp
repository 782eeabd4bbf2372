/*
 * Switches debug output on per category through the environment and writes each enabled line to
 * standard error, prefixed with its category.
 */
#include "devices/debug_log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace voz {

bool DebugEnabled(std::string_view category) {
    // The variable is read on every call, so changing it affects later lines.
    const char* list = std::getenv("VOZ_DEBUG");
    if (list == nullptr) return false;
    std::string_view rest(list);
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (name == category || name == "all") return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

void DebugLog(std::string_view category, std::string_view line) {
    if (!DebugEnabled(category)) return;
    // One lock for all callers keeps lines from different threads from interleaving.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(category.size()), category.data(),
                 static_cast<int>(line.size()), line.data());
}

}  // namespace voz
