/*
 * Keeps a number field's value inside its range, rounding it for integer fields, and fires
 * OnChange only when the stored value changes.
 */
#include "base/spin_edit.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace voz {

SpinEdit::SpinEdit(std::string name, Range range, double value)
    : Control(std::move(name)), range_(range), value_(limited(value)) {}

void SpinEdit::setRange(double min, double max) {
    range_.min = min;
    // A max below min is raised to min, so the range is never empty: setRange(10, 5) gives [10,
    // 10].
    range_.max = std::max(min, max);
    changed();
    setValue(value_);
}

std::int32_t SpinEdit::IntValue() const {
    return static_cast<std::int32_t>(std::lround(value_));
}

void SpinEdit::setValue(double value) {
    if (assign(value_, limited(value)) && OnChange) OnChange();
}

std::string SpinEdit::Text() const {
    return FloatToStrF(value_, range_.decimals);
}

void SpinEdit::setText(const std::string& text) {
    setValue(range_.decimals == 0 ? StrToInt(text) : StrToFloat(text));
}

double SpinEdit::limited(double value) const {
    // Rounding comes before clamping, so 2.6 in [0, 2] becomes 3, then 2.
    if (range_.decimals == 0) value = std::round(value);
    return std::clamp(value, range_.min, range_.max);
}

}  // namespace voz
