#include "terminal/settings_file_path.h"

#include "terminal/writable_folder.h"

namespace voz {

std::filesystem::path SettingsFilePath(const std::filesystem::path& program,
                                       std::string_view extension,
                                       const std::filesystem::path& userConfigFolder) {
    std::filesystem::path beside = program;
    beside.replace_extension(extension);
    const std::filesystem::path folder = program.has_parent_path() ? program.parent_path() : ".";
    if (IsWritableFolder(folder)) return beside;
    return userConfigFolder / beside.filename();
}

}  // namespace voz
