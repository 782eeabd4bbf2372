/*
 * Uses POSIX access() to test write and search permission on the folder.
 */
#include <unistd.h>

#include "terminal/writable_folder.h"

namespace voz {

bool IsWritableFolder(const std::filesystem::path& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace voz
