/*
 * Reads and writes the fields of the concentrator configuration image as hex text, refusing with a
 * message that names the field and the value any value a field cannot hold. The field table is a
 * fixed array exposed as a span.
 */
#include "adapters/config_field.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "adapters/value_codec.h"

namespace voz {

namespace {

// The largest value a field of `size` bytes holds in the codec, or -1 for codecs a
// configuration field never uses.
long double largest(int codec, int size) {
    // BCD keeps two decimal digits a byte, so two bytes hold at most 9999; unsigned two bytes hold
    // 65535.
    if (codec == vcBcd) return std::pow(10.0L, 2 * size) - 1;
    if (codec == vcUnsigned) return std::pow(2.0L, 8 * size) - 1;
    // With -1 as the limit every write in such a codec fails, since a value must also be at least
    // 0.
    return -1;
}

// The order must match the Zereda44102Field enum, whose values index this array; offsets and sizes
// count bytes of the image.
constexpr std::array<TConfigField, 25> Fields{{
    {"Серийный номер", 0, 2, 1},
    {"Сетевой номер", 2, 1, 1},
    {"Объем RAM", 3, 1, 1},
    {"Макс. кол-во записей", 4, 2, 1},
    {"Значение указателя", 6, 2, 1},
    {"Отчетный период", 8, 1, 0},
    {"Кол-во опросов", 9, 1, 1},
    {"Длина записи", 10, 2, 1},
    {"Скорость", 12, 1, 1},
    {"Код \"диллера\"", 13, 1, 1},
    {"Кол-во адаптеров", 14, 1, 1},
    {"КС 1", 255, 1, 1},
    {"Время опроса", 15, 1, 0},
    {"Тип устройства", 256, 1, 1},
    {"Сетевой номер", 257, 1, 1},
    {"Номер канала RS-232", 258, 1, 1},
    {"Скорость обмена", 259, 1, 1},
    {"Таймаут", 260, 1, 1},
    {"Кол-во попыток опроса", 261, 1, 1},
    {"Данные для адаптера", 262, 21, 9},
    {"Поля в базе данных", 283, 5, 1},
    {"КС2", 4352, 1, 1},
    {"Загружаемый текст", 4480, 3711, 1},
    {"KC3", 8191, 1, 1},
    {"Время перевода часов", 4360, 1, 0},
}};

}  // namespace

long double TConfigField::Read(std::string_view Image, std::size_t RecordOffset) const {
    return ReadHexValue(Image, Offset + RecordOffset, Codec, Size);
}

bool TConfigField::Write(std::string& Image, long double Value, std::size_t RecordOffset) const {
    // Negative, fractional or too large values are refused before anything is written; e.g. 256 in
    // a one-byte unsigned field exceeds 255.
    if (Value < 0 || Value > largest(Codec, Size) || Value != std::floor(Value)) return false;
    return WriteHexValue(Image, Offset + RecordOffset, Codec, Size, Value);
}

TResultCode RefusedValue(const std::string& Reason) {
    return {results::BadInputParameters.Code, "Конфигурация не построена: " + Reason};
}

TResultCode WriteConfigField(std::string& Image, const TConfigField& Field, long double Value,
                             std::size_t RecordOffset) {
    if (Field.Write(Image, Value, RecordOffset)) return results::Ok;
    char value[48];
    // %.10Lg keeps up to ten significant digits, so 1e12 appears in the message as 1e+12.
    std::snprintf(value, sizeof value, "%.10Lg", Value);
    return RefusedValue("значение " + std::string(value) + " не помещается в поле \"" +
                        std::string(Field.Name) + "\"");
}

std::span<const TConfigField> Zereda44102Fields() {
    return Fields;
}

}  // namespace voz
