#pragma once

#include <filesystem>

namespace voz {

// True when this user may create files in `folder`.
bool IsWritableFolder(const std::filesystem::path& folder);

}  // namespace voz
