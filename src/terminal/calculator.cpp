#include "terminal/calculator.h"

namespace voz {

std::vector<std::string_view> CalculatorPrograms() {
#ifdef _WIN32
    return {"calc.exe"};
#else
    return {"gnome-calculator", "kcalc", "galculator", "xcalc"};
#endif
}

std::optional<std::string> StartCalculator(
    const std::function<bool(const std::string& program)>& start) {
    for (std::string_view program : CalculatorPrograms())
        if (start(std::string(program))) return std::string(program);
    return std::nullopt;
}

}  // namespace voz
