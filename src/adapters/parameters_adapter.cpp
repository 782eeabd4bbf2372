/*
 * Implements the parameter table shared by adapters: lookup by offset and size, the total data
 * size, and decoding of a hex buffer into values. ReadParameter turns bytes into an integer or
 * double variant. SetValue then converts that variant to the parameter's VarType, stores it in the
 * parameter, and copies name and value into a TDataValue. ParseAnswer and ParseRecord run these
 * two in that order for each index. Count bounds every loop over Parameters, so slots past it are
 * never touched here.
 */
#include "adapters/parameters_adapter.h"

#include <cmath>
#include <limits>
#include <optional>

#include "adapters/value_codec.h"

namespace voz {

namespace {

// The integer a value converts to (doubles round half to even), if it fits 64 bits.
std::optional<std::int64_t> integerOf(const TVariant& v) {
    // Integer variants pass straight through, so 64-bit values never lose digits in a round trip
    // through double.
    if (v.isInteger()) return v.toInt64();
    const double d = std::nearbyint(v.toDouble());
    // 2^63 is exactly representable as a double, so -2^63 is accepted while 2^63 and above, NaN
    // and infinities are refused; converting them would be undefined.
    if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(d);
}

// The value converted to a variant type, or nothing when it cannot be (the parameter then
// keeps its previous value). Integers that overflow the 32-bit types keep their low 32 bits.
std::optional<TVariant> convertTo(int varType, const TVariant& v) {
    switch (varType) {
        case vtDouble:
            return TVariant(v.toDouble());
        case vtDate:
            return TVariant::Date(v.toDouble());
        case vtInt32:
        case vtUInt32:
        case vtInt64: {
            const auto i = integerOf(v);
            if (!i) return std::nullopt;
            if (varType == vtInt64) return TVariant(*i);
            // Only the low 32 bits survive: 4294967297 (2^32 + 1) becomes 1, and 4294967295
            // becomes -1 for vtInt32.
            const auto low = static_cast<std::uint32_t>(*i);
            if (varType == vtInt32) return TVariant(static_cast<std::int32_t>(low));
            return TVariant(low);
        }
        default:
            // Any other VarType keeps the value as decoded.
            return v;
    }
}

}  // namespace

void TParametersAdapter::Assign(const TCustomAdapter& Source) {
    TCustomAdapter::Assign(Source);
    // The table is copied only from another parameters adapter; from any other source just the
    // base part is assigned.
    if (const auto* source = dynamic_cast<const TParametersAdapter*>(&Source)) {
        Count = source->Count;
        Parameters = source->Parameters;
    }
}

int TParametersAdapter::FindParameter(std::uint16_t Offset, std::uint8_t Size) const {
    // Without this, a size of 0 would match unused table slots whose Size is 0.
    if (Size == 0) return -1;
    for (int i = 0; i < Count; ++i) {
        const TAdapterParameter& p = Parameters[static_cast<std::size_t>(i)];
        if (p.Size == Size && p.Offset == Offset) return i;
    }
    return -1;
}

std::uint16_t TParametersAdapter::GetDataSize(bool OnlyInBase) const {
    std::uint16_t total = 0;
    for (int i = 0; i < Count; ++i) {
        const TAdapterParameter& p = Parameters[static_cast<std::size_t>(i)];
        // The sum wraps modulo 65536 because of the 16-bit cast.
        if (!OnlyInBase || p.InBase) total = static_cast<std::uint16_t>(total + p.Size);
    }
    return total;
}

void TParametersAdapter::ReadParameter(std::string_view Buffer, int Index, TVariant& Value,
                                       std::size_t Start) const {
    const TAdapterParameter& p = Parameters[static_cast<std::size_t>(Index)];
    const Extended v = ReadHexValue(Buffer, Start, p.Codec, p.Size);
    // Whole numbers stay integers so that 64-bit values keep every digit.
    const bool whole =
        v == std::trunc(v) && v >= -9223372036854775808.0L && v < 9223372036854775808.0L;
    // 12.0 becomes the integer 12 and 12.5 stays a double; the range test keeps the int64 cast
    // defined.
    Value = whole ? TVariant(static_cast<std::int64_t>(v)) : TVariant(static_cast<double>(v));
}

void TParametersAdapter::SetValue(int Index, const TVariant& Value, TDataValue& DataValue) {
    TAdapterParameter& p = Parameters[static_cast<std::size_t>(Index)];
    // Null always clears the value; a failed conversion leaves the previous value, and that
    // previous value is still handed out below.
    if (Value.isNull()) {
        p.Value = TVariant::Null();
    } else if (auto converted = convertTo(p.VarType, Value)) {
        p.Value = *converted;
    }
    DataValue.Text = p.Name;
    DataValue.Value = p.Value;
}

void TParametersAdapter::ClearInBase() {
    for (int i = 0; i < Count; ++i) Parameters[static_cast<std::size_t>(i)].InBase = 0;
}

}  // namespace voz
