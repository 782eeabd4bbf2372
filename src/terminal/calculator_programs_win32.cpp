/*
 * On Windows, lists only the system calculator.
 */
#include "terminal/calculator.h"

namespace voz {

std::vector<std::string_view> CalculatorPrograms() {
    return {"calc.exe"};
}

}  // namespace voz
