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
    // A fresh account has no configuration folder for the program yet; without one every
    // save of the window's settings would fail.
    std::error_code ignored;
    std::filesystem::create_directories(userConfigFolder, ignored);
    return userConfigFolder / beside.filename();
}

}  // namespace voz
