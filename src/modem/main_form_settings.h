#pragma once

#include <optional>
#include <string_view>

#include "base/settings_store.h"
#include "port/port_settings.h"

namespace voz {

class TForm1;

// Where the main window sits on the screen, as its view reports it.
struct WindowPlacement {
    enum State { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int WindowState = wsNormal;
    bool operator==(const WindowPlacement&) const = default;
};

// The main window's settings that survive a restart: the custom path, the port's line
// settings and the window placement, in one group of the per-user store.
class MainFormSettings {
  public:
    static constexpr std::string_view Group = "Raver_OR";

    explicit MainFormSettings(SettingsStore& store) : store_(store) {}

    // Fills what was stored into the form and the port settings; values never stored keep
    // what the form and the port start with. Returns the stored placement, if any.
    std::optional<WindowPlacement> Load(TForm1& form, TPortSettings& port) const;
    void Save(const TForm1& form, const TPortSettings& port, const WindowPlacement& placement);

  private:
    SettingsStore& store_;
};

}  // namespace voz
