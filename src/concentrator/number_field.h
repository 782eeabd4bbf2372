#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace voz {

// A whole number a configuration keeps: the range its documentation gives and the wider
// range its member can hold at all.
struct TNumberRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t StoreMin = 0;
    std::int32_t StoreMax = 0;

    bool Documented(std::int32_t value) const { return value >= Min && value <= Max; }
    // "0..127"
    std::string Text() const;
};

// The storable range of a member type, for a field documented as [min, max].
template <class T>
TNumberRange RangeOf(std::int32_t min, std::int32_t max) {
    if constexpr (std::is_same_v<T, bool>)
        return {min, max, 0, 1};
    else
        return {min, max,
                static_cast<std::int32_t>(
                    std::max<long long>(std::numeric_limits<T>::min(), INT32_MIN)),
                static_cast<std::int32_t>(
                    std::min<long long>(std::numeric_limits<T>::max(), INT32_MAX))};
}

// What typing a text into a number field gives: the value to store, or the reason it is
// refused (not a number, or more than the member can hold). A value outside the documented
// range is stored all the same; `OutOfRange` says so.
struct TNumberEdit {
    std::optional<std::int32_t> Value;
    std::string Refusal;
    bool OutOfRange = false;
};

TNumberEdit EditNumber(std::string_view caption, std::string_view text, const TNumberRange& range);

// "Скорость опроса = 200 (допустимо 0..127)"
std::string OutOfRangeText(std::string_view caption, std::int32_t value, const TNumberRange& range);

// What the status line says of an edit of the field `what`: the refusal, that the value
// stored lies outside the documented range, or nothing.
std::string EditStatus(const TNumberEdit& typed, std::string_view what, const TNumberRange& range);

}  // namespace voz
