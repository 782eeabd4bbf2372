#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/settings_store.h"

namespace voz {

// The settings of one ini file ("[Section]" lines and "Key=Value" lines), read when created
// and written back, whole and atomically, by Save. Sections and keys keep the order in which
// they were first read or written.
class IniFileSettingsStore final : public SettingsStore {
  public:
    // A missing or unreadable file starts empty.
    explicit IniFileSettingsStore(std::string path);
    // A store holding `text` as if read from `path`.
    IniFileSettingsStore(std::string path, std::string_view text);

    const std::string& Path() const { return path_; }
    // False, with the reason, when the file could not be written.
    bool Save(std::string& error) const;

    std::string readString(const std::string& group, const std::string& key,
                           const std::string& fallback) const override;
    void writeString(const std::string& group, const std::string& key,
                     const std::string& value) override;
    int readInteger(const std::string& group, const std::string& key, int fallback) const override;
    void writeInteger(const std::string& group, const std::string& key, int value) override;

    // The file's text as Save writes it.
    std::string Text() const;

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };

    const std::string* find(const std::string& group, const std::string& key) const;
    void parse(std::string_view text);

    std::string path_;
    std::vector<Section> sections_;
};

}  // namespace voz
