#pragma once

#include <array>
#include <string_view>

namespace voz {

// The choices the configuration's fields offer, in the order of their values.
inline constexpr std::array<std::string_view, 4> OutputPowerItems{"0", "5", "10", "15"};
inline constexpr std::array<std::string_view, 3> ModemModeItems{"Common Mode", "Registrator Mode",
                                                                "ADN Mode"};
inline constexpr std::array<std::string_view, 2> TermModeItems{"Disable", "TimeOUT"};

}  // namespace voz
