#pragma once

#include <string>

namespace voz {

// Per-user persistent settings: named values inside named groups. A value that was never
// written, or cannot be read as the asked type, yields the caller's default.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::string readString(const std::string& group, const std::string& key,
                                   const std::string& fallback) const = 0;
    virtual void writeString(const std::string& group, const std::string& key,
                             const std::string& value) = 0;
    virtual int readInteger(const std::string& group, const std::string& key,
                            int fallback) const = 0;
    virtual void writeInteger(const std::string& group, const std::string& key, int value) = 0;
};

}  // namespace voz
