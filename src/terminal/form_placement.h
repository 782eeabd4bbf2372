#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/settings_store.h"

namespace voz {

// A window's place on the screen as its ini file keeps it: "Flags", "ShowCmd",
// "PixelsPerInch", "MinMaxPos" (minimised x, y, maximised x, y) and "NormPos" (left, top,
// right, bottom of the normal rectangle), the last two as "%d,%d,%d,%d".
struct FormPlacement {
    static constexpr int SwShowNormal = 1;
    static constexpr int SwShowMaximized = 3;

    int Flags = 0;
    int ShowCmd = SwShowNormal;
    int PixelsPerInch = 96;
    std::array<int, 4> MinMaxPos{-1, -1, -1, -1};
    std::array<int, 4> NormPos{0, 0, 0, 0};

    bool Maximized() const { return ShowCmd == SwShowMaximized; }
    bool operator==(const FormPlacement&) const = default;

    // Nothing when the section holds no usable normal rectangle.
    static std::optional<FormPlacement> Load(const SettingsStore& store, const std::string& group);
    void Save(SettingsStore& store, const std::string& group) const;
};

}  // namespace voz
