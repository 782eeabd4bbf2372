#include "terminal/settings_file_path.h"

#include <unistd.h>

namespace voz {

std::filesystem::path SettingsFilePath(const std::filesystem::path& program,
                                       std::string_view extension,
                                       const std::filesystem::path& userConfigFolder) {
    std::filesystem::path beside = program;
    beside.replace_extension(extension);
    const std::filesystem::path folder = program.has_parent_path() ? program.parent_path() : ".";
    if (access(folder.c_str(), W_OK) == 0) return beside;
    return userConfigFolder / beside.filename();
}

}  // namespace voz
