#pragma once

#include <cstdint>
#include <string>

#include "devices/date_time.h"

namespace voz {

// A decoded value: a small tagged value with the kinds the concentrator classes use.
// A default-constructed value is empty ("unassigned"); null marks a value that is absent.
class TVariant {
  public:
    enum class Kind : std::uint8_t { Null, Empty, Int32, UInt32, Int64, Double, Date };

    TVariant() = default;
    TVariant(std::int32_t v) : kind_(Kind::Int32), int_(v) {}
    TVariant(std::uint32_t v) : kind_(Kind::UInt32), int_(v) {}
    TVariant(std::int64_t v) : kind_(Kind::Int64), int_(v) {}
    TVariant(double v) : kind_(Kind::Double), double_(v) {}

    static TVariant Null() { return TVariant(Kind::Null); }
    static TVariant Empty() { return TVariant(); }
    static TVariant Date(TDateTime v) {
        TVariant r(Kind::Date);
        r.double_ = v;
        return r;
    }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    // Null or empty.
    bool isBlank() const { return kind_ == Kind::Null || kind_ == Kind::Empty; }
    bool isInteger() const {
        return kind_ == Kind::Int32 || kind_ == Kind::UInt32 || kind_ == Kind::Int64;
    }

    // Numeric views; null and empty read as 0, a date as its day count.
    std::int64_t toInt64() const;
    double toDouble() const;
    // The date of a date value (or the number as a date); 0 for null and empty.
    TDateTime toDate() const { return toDouble(); }

    // Integers in decimal, doubles in the shortest form that reads back, dates as
    // "YYYY-MM-DD HH:MM:SS"; null and empty as "".
    std::string toString() const;

    // Same kind and same value.
    friend bool operator==(const TVariant& a, const TVariant& b);

  private:
    explicit TVariant(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::Empty;
    std::int64_t int_ = 0;
    double double_ = 0.0;
};

const char* KindName(TVariant::Kind kind);

}  // namespace voz
