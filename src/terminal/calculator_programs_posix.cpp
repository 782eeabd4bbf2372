/*
 * Lists the desktop calculators tried on POSIX systems, most preferred first.
 */
#include "terminal/calculator.h"

namespace voz {

std::vector<std::string_view> CalculatorPrograms() {
    return {"gnome-calculator", "kcalc", "galculator", "xcalc"};
}

}  // namespace voz
