#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/control.h"

namespace voz {

// A number field with up/down steps. Decimals 0 makes it an integer field. The value
// always lies within [MinValue, MaxValue]: values outside are brought to the nearer limit.
class SpinEdit : public Control {
  public:
    struct Range {
        double min = 0;
        double max = 100;
        double increment = 1;
        double pageIncrement = 10;
        int decimals = 0;
    };

    SpinEdit(std::string name, Range range, double value);

    double MinValue() const { return range_.min; }
    double MaxValue() const { return range_.max; }
    // Changing the limits brings the value into them (which may fire OnChange).
    void setRange(double min, double max);
    double Increment() const { return range_.increment; }
    double PageIncrement() const { return range_.pageIncrement; }
    int Decimals() const { return range_.decimals; }

    double Value() const { return value_; }
    // The value of an integer field (rounded to the nearest integer for a decimal one).
    std::int32_t IntValue() const;
    // An integer field rounds to the nearest integer; a decimal one keeps the exact value
    // and only shows it with Decimals digits. Fires OnChange when the value changes.
    void setValue(double value);

    // The value as shown: fixed notation with Decimals digits.
    std::string Text() const;
    // Takes typed text (a number as StrToInt/StrToFloat read it); throws ConversionError
    // and keeps the value when the text is no number.
    void setText(const std::string& text);

    std::function<void()> OnChange;

  private:
    double limited(double value) const;

    Range range_;
    double value_;
};

}  // namespace voz
