#pragma once

#include <filesystem>
#include <string_view>

namespace voz {

// The ini file of a window: beside the program, named after it with `extension` in place of
// its own; where that folder is not writable (an installed program), the same name in the
// per-user configuration folder, which is created when missing.
std::filesystem::path SettingsFilePath(const std::filesystem::path& program,
                                       std::string_view extension,
                                       const std::filesystem::path& userConfigFolder);

}  // namespace voz
