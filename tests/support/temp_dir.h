/*
 * Gives a test a fresh, uniquely named folder under the system temporary folder and removes it
 * with everything in it when destroyed. ok() tells whether the folder was created.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace voz::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "voz_XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern becomes the created
        // folder's name. On failure path_ stays empty and ok() is false.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        // Removal errors go into the error_code instead of being thrown, so a failed removal
        // cannot throw out of the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace voz::test
