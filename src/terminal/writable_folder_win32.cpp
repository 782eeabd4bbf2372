#include <windows.h>

#include "terminal/writable_folder.h"

namespace voz {

// Access rights on Windows come from lists the attributes do not show; a folder is writable
// when a file can be made in it.
bool IsWritableFolder(const std::filesystem::path& folder) {
    wchar_t probe[MAX_PATH];
    if (GetTempFileNameW(folder.c_str(), L"~vz", 0, probe) == 0) return false;
    DeleteFileW(probe);
    return true;
}

}  // namespace voz
