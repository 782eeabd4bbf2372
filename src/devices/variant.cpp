/*
 * Converts a TVariant between its kinds. Integers live in one 64-bit field, and doubles and dates
 * in another, so each conversion switches on the kind and reads the matching field. Null and empty
 * reach the default branches and read as 0 or as empty text.
 */
#include "devices/variant.h"

#include <charconv>
#include <cmath>

namespace voz {

std::int64_t TVariant::toInt64() const {
    switch (kind_) {
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
            return int_;
        case Kind::Double:
        case Kind::Date:
            // Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3. NaN and infinities
            // give 0.
            return std::isfinite(double_) ? static_cast<std::int64_t>(std::llround(double_)) : 0;
        default:
            return 0;
    }
}

double TVariant::toDouble() const {
    switch (kind_) {
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
            return static_cast<double>(int_);
        case Kind::Double:
        case Kind::Date:
            return double_;
        default:
            return 0.0;
    }
}

std::string TVariant::toString() const {
    switch (kind_) {
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
            return std::to_string(int_);
        case Kind::Double: {
            char text[64];
            // to_chars with no format gives the shortest text that reads back to the same double;
            // 0.1 becomes "0.1".
            const auto r = std::to_chars(text, text + sizeof text, double_);
            return std::string(text, r.ptr);
        }
        case Kind::Date:
            return FormatDateTime(double_);
        default:
            return {};
    }
}

bool operator==(const TVariant& a, const TVariant& b) {
    // An Int32 of 5 and an Int64 of 5 are unequal, because the kinds are compared first.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case TVariant::Kind::Int32:
        case TVariant::Kind::UInt32:
        case TVariant::Kind::Int64:
            return a.int_ == b.int_;
        case TVariant::Kind::Double:
        case TVariant::Kind::Date:
            // Plain double comparison, so a NaN value is never equal to itself.
            return a.double_ == b.double_;
        default:
            // Null equals null and empty equals empty; the stored fields are not compared.
            return true;
    }
}

const char* KindName(TVariant::Kind kind) {
    switch (kind) {
        case TVariant::Kind::Null:
            return "null";
        case TVariant::Kind::Empty:
            return "empty";
        case TVariant::Kind::Int32:
            return "int32";
        case TVariant::Kind::UInt32:
            return "uint32";
        case TVariant::Kind::Int64:
            return "int64";
        case TVariant::Kind::Double:
            return "double";
        case TVariant::Kind::Date:
            return "date";
    }
    // Reached only for a value outside the enumerators, such as one cast from a plain number.
    return "";
}

}  // namespace voz
