/*
 * Holds a parameter's value as a type code plus a raw byte buffer, and converts between that
 * buffer and native numbers and strings. Every setter goes through SetValue, which replaces both
 * type and buffer, while SetArray only trims the buffer and keeps the type. Getters ignore the
 * type and decode the leading bytes of the buffer in little-endian order, giving 0 when the buffer
 * is too short for the width asked for.
 */
#include "config/fe_param.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace voz {

namespace {

template <typename T>
Bytes LittleEndianBytes(T value) {
    using U = std::make_unsigned_t<T>;
    // Converting to the unsigned form first keeps the right shifts defined for negative values:
    // int32 -2 gives bytes FE FF FF FF.
    const U bits = static_cast<U>(value);
    Bytes bytes(sizeof(T), '\0');
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
    return bytes;
}

}  // namespace

IFEParam::IFEParam(std::uint8_t index, std::weak_ptr<IFESection> parent, std::uint8_t type)
    : IFEItem(index, std::move(parent)), Type(type == 0 ? feEmpty : type) {}

void IFEParam::Clear() {
    Buffer.clear();
    Type = feEmpty;
}

bool IFEParam::IsArray() const {
    // Bits 3 and 4 (0x18) mark the arrays with one- and two-byte counts; types 9 and 17 qualify,
    // types 1 to 3 do not.
    return (Type & 0x18) != 0;
}

bool IFEParam::IsEmpty() const {
    // A parameter is empty when it has no bytes, even with a type set, or when it has the empty
    // type, even with bytes left.
    return Buffer.empty() || Type == feEmpty;
}

// The first sizeof(T) bytes, little-endian; 0 when the buffer is shorter.
template <typename T>
T IFEParam::LowBytes() const {
    using U = std::make_unsigned_t<T>;
    if (Buffer.size() < sizeof(T)) return 0;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<U>(byteAt(Buffer, i)) << (8 * i);
    return static_cast<T>(bits);
}

std::uint8_t IFEParam::GetAsBoolean() const {
    return LowBytes<std::uint8_t>();
}
std::uint8_t IFEParam::GetAsChar() const {
    return LowBytes<std::uint8_t>();
}
std::uint8_t IFEParam::GetAsByte() const {
    return LowBytes<std::uint8_t>();
}
std::uint16_t IFEParam::GetAsWord() const {
    return LowBytes<std::uint16_t>();
}
std::int32_t IFEParam::GetAsInteger() const {
    return LowBytes<std::int32_t>();
}
std::uint32_t IFEParam::GetAsCardinal() const {
    return LowBytes<std::uint32_t>();
}
std::int64_t IFEParam::GetAsInt64() const {
    return LowBytes<std::int64_t>();
}
float IFEParam::GetAsSingle() const {
    return std::bit_cast<float>(LowBytes<std::uint32_t>());
}
double IFEParam::GetAsDouble() const {
    return std::bit_cast<double>(LowBytes<std::uint64_t>());
}

Extended IFEParam::GetAsExtended() const {
    ExtendedBytes bytes{};
    // A buffer shorter than an encoded Extended gives 0 rather than a partial decode.
    if (Buffer.size() < bytes.size()) return 0;
    std::copy_n(Buffer.begin(), bytes.size(), bytes.begin());
    return DecodeExtended(bytes);
}

Bytes IFEParam::GetAsString() const {
    return Buffer;
}

std::u16string IFEParam::GetAsWideString() const {
    // An odd trailing byte is dropped: a 5-byte buffer gives 2 characters, from bytes 0-1 and 2-3,
    // low byte first.
    std::u16string text(Buffer.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(byteAt(Buffer, 2 * i) | byteAt(Buffer, 2 * i + 1) << 8);
    return text;
}

std::uint32_t IFEParam::GetCount() const {
    const std::uint32_t width = FEElementWidth(Type);
    // Only array types with a known width count elements: type 10 with 6 bytes gives 6 / 2 = 3,
    // and type 2 gives 0 whatever its size.
    return IsArray() && width != 0 ? GetSize() / width : 0;
}

void IFEParam::SetValue(std::uint8_t type, std::string_view bytes) {
    Type = type;
    Buffer.assign(bytes);
}

// Boolean and Char share the one-byte encoding and type 1.
void IFEParam::SetAsBoolean(std::uint8_t value) {
    SetAsByte(value);
}
void IFEParam::SetAsChar(std::uint8_t value) {
    SetAsByte(value);
}
void IFEParam::SetAsByte(std::uint8_t value) {
    SetValue(feByte, LittleEndianBytes(value));
}
void IFEParam::SetAsWord(std::uint16_t value) {
    SetValue(feWord, LittleEndianBytes(value));
}
// Signed and unsigned 32-bit values get the same type 3 and the same four bytes; only the getter
// chosen decides the sign.
void IFEParam::SetAsInteger(std::int32_t value) {
    SetValue(feDWord, LittleEndianBytes(value));
}
void IFEParam::SetAsCardinal(std::uint32_t value) {
    SetValue(feDWord, LittleEndianBytes(value));
}

void IFEParam::SetAsString(std::string_view value) {
    const std::string_view kept = value.substr(0, MaxStringBytes);
    // A 300-byte string gives type 17 and a 5-byte one type 9; a 5000-byte one is cut to 4096
    // bytes first, so the type follows the kept length.
    SetValue(kept.size() >= 256 ? feLongByteArray : feByteArray, kept);
}

void IFEParam::SetAsWideString(std::u16string_view value) {
    const std::u16string_view kept = value.substr(0, MaxWideChars);
    Bytes bytes;
    bytes.reserve(2 * kept.size());
    // Each character becomes two bytes, low byte first; the threshold counts characters, so 200
    // characters (400 bytes) still get type 10.
    for (char16_t c : kept) bytes += LittleEndianBytes(static_cast<std::uint16_t>(c));
    SetValue(kept.size() >= 256 ? feLongWordArray : feWordArray, bytes);
}

// Int64, Single, Double and Extended have no width class of their own and are kept as type 9 byte
// arrays of their raw bytes.
void IFEParam::SetAsInt64(std::int64_t value) {
    SetValue(feByteArray, LittleEndianBytes(value));
}

void IFEParam::SetAsSingle(float value) {
    SetValue(feByteArray, LittleEndianBytes(std::bit_cast<std::uint32_t>(value)));
}

void IFEParam::SetAsDouble(double value) {
    SetValue(feByteArray, LittleEndianBytes(std::bit_cast<std::uint64_t>(value)));
}

void IFEParam::SetAsExtended(Extended value) {
    const ExtendedBytes bytes = EncodeExtended(value);
    SetValue(feByteArray,
             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void IFEParam::SetArray(std::string_view data, std::uint16_t count, std::uint8_t elementClass) {
    const std::uint32_t width = FEElementWidth(elementClass);
    // With 7 bytes of data, count 5 and class 2 (width 2), min(5, 7 / 2 = 3) keeps 3 elements, 6
    // bytes; a class of width 0 empties the buffer.
    const std::size_t whole = width == 0 ? 0 : std::min<std::size_t>(count, data.size() / width);
    Buffer.assign(data.substr(0, whole * width));
}

}  // namespace voz
