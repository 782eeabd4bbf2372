/*
 * Turns a typed text into a whole number for a configuration member in two stages. It refuses text
 * that is not an integer or does not fit what the member can store. A value outside the documented
 * range is only flagged, not refused. The texts built here feed the status line.
 */
#include "concentrator/number_field.h"

#include "base/number_text.h"
#include "base/trim.h"

namespace voz {

std::string TNumberRange::Text() const {
    return std::to_string(Min) + ".." + std::to_string(Max);
}

TNumberEdit EditNumber(std::string_view caption, std::string_view text, const TNumberRange& range) {
    std::int32_t value = 0;
    try {
        // Blanks are trimmed first, so " 12 " is read as 12; text that does not convert throws
        // ConversionError.
        value = StrToInt(trimBlanks(text));
    } catch (const ConversionError&) {
        // The refusal quotes the text as typed, before trimming.
        return {std::nullopt,
                std::string(caption) + ": \"" + std::string(text) + "\" — не целое число", false};
    }
    // E.g. StoreMax 255 with documented 0..127: typing 300 is refused, while 200 is stored with
    // OutOfRange set.
    if (value < range.StoreMin || value > range.StoreMax)
        return {std::nullopt,
                std::string(caption) + ": " + std::to_string(value) + " не помещается (" +
                    std::to_string(range.StoreMin) + ".." + std::to_string(range.StoreMax) + ")",
                false};
    return {value, {}, !range.Documented(value)};
}

std::string OutOfRangeText(std::string_view caption, std::int32_t value,
                           const TNumberRange& range) {
    return std::string(caption) + " = " + std::to_string(value) + " (допустимо " + range.Text() +
           ")";
}

std::string EditStatus(const TNumberEdit& typed, std::string_view what, const TNumberRange& range) {
    // A refusal takes precedence; an accepted value inside the documented range gives an empty
    // text, which clears the status line.
    if (!typed.Value) return typed.Refusal;
    if (typed.OutOfRange) return "Вне диапазона: " + OutOfRangeText(what, *typed.Value, range);
    return {};
}

}  // namespace voz
