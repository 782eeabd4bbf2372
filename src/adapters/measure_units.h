#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace voz {

// A unit as shown, a 4-character label and the unit expressed in its group's base unit.
// The factor is carried as data; nothing converts values with it.
struct TMeasure {
    std::string_view Name;
    std::string_view ShortName;
    double Factor = -1;
};

// Up to sixteen units of one group; empty slots have empty names and factor -1.
using TMeasures = std::array<TMeasure, 16>;

struct TMeasureGroup {
    std::uint8_t Id = 0;  // equals the group's index
    std::string_view Name;
    TMeasures Measures;
};

// The absence of a unit.
inline constexpr TMeasure NoMeasure{};

// The unit vocabulary of adapter parameters, indexed by group number.
extern const std::array<TMeasureGroup, 17> MeasureGroups;

}  // namespace voz
