/*
 * Tries the calculators in order of preference and returns the first one that start launches.
 */
#include "terminal/calculator.h"

namespace voz {

std::optional<std::string> StartCalculator(
    const std::function<bool(const std::string& program)>& start) {
    for (std::string_view program : CalculatorPrograms())
        if (start(std::string(program))) return std::string(program);
    return std::nullopt;
}

}  // namespace voz
