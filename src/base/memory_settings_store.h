#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/settings_store.h"

namespace voz {

// Settings kept in memory only, for tests and for runs that must leave no trace.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::string readString(const std::string& group, const std::string& key,
                           const std::string& fallback) const override;
    void writeString(const std::string& group, const std::string& key,
                     const std::string& value) override;
    int readInteger(const std::string& group, const std::string& key, int fallback) const override;
    void writeInteger(const std::string& group, const std::string& key, int value) override;

    bool contains(const std::string& group, const std::string& key) const;

  private:
    // Integers are kept as decimal text, as an ini file would hold them.
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace voz
