#pragma once

#include <QString>

#include "base/settings_store.h"

namespace voz::gui {

// Per-user settings through QSettings: the registry of the current user on Windows
// (Software\<organisation>\<group>), an ini file per group in the user's configuration
// folder elsewhere.
class QtSettingsStore final : public SettingsStore {
  public:
    explicit QtSettingsStore(QString organisation);

    std::string readString(const std::string& group, const std::string& key,
                           const std::string& fallback) const override;
    void writeString(const std::string& group, const std::string& key,
                     const std::string& value) override;
    int readInteger(const std::string& group, const std::string& key, int fallback) const override;
    void writeInteger(const std::string& group, const std::string& key, int value) override;

  private:
    QString organisation_;
};

}  // namespace voz::gui
