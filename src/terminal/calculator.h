#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voz {

// The desktop calculators tried, in order of preference.
std::vector<std::string_view> CalculatorPrograms();

// Starts the first calculator that `start` manages to launch (it returns false for a program
// that is not installed); the program started, or nothing when none is.
std::optional<std::string> StartCalculator(
    const std::function<bool(const std::string& program)>& start);

}  // namespace voz
