/*
 * Describes the radio-channel base table's columns as TRecordColumn entries. Each entry reads and
 * writes one int member of TZeredaBase through a member pointer, with a range of 0..max; the kind,
 * memory and period columns also have fixed value names. The list is built once as a
 * function-local static and handed out as a span. The file also converts a base's adapter bit set
 * to and from a text of comma-separated adapter indices.
 */
#include "concentrator/base_columns.h"

#include <array>
#include <vector>

#include "base/number_text.h"

namespace voz {

namespace {

using B = TZeredaBase;
using zereda::Model;

constexpr std::array<std::string_view, 5> Kinds{"Не используется", "Периодическая", "Событийная",
                                                "Журнал", "Архивная"};
constexpr std::array<std::string_view, 3> Memories{"RAM", "Flash", "EPROM"};
constexpr std::array<std::string_view, 5> Periods{"год", "месяц", "сутки", "час", "минута"};

template <std::size_t N>
std::function<std::span<const std::string_view>(Model)> names(
    const std::array<std::string_view, N>& list) {
    // The lambda ignores the model, so every model gets the same names; it refers to the array
    // rather than copying it.
    return [&list](Model) { return std::span<const std::string_view>(list); };
}

TBaseColumn column(std::string_view caption, int width, int B::*member, std::int32_t max,
                   std::function<std::span<const std::string_view>(Model)> valueNames = {}) {
    return {caption,
            width,
            std::move(valueNames),
            [max](const B&, Model) {
                // The first pair bounds each column to 0..max; only max differs between columns.
                return TNumberRange{0, max, INT32_MIN, INT32_MAX};
            },
            [member](const B& b) { return static_cast<std::int32_t>(b.*member); },
            [member](B& b, std::int32_t v) { b.*member = v; }};
}

const std::vector<TBaseColumn>& columns() {
    // A function-local static is built on first use and lives for the rest of the program, which
    // the span returned by BaseColumns relies on.
    static const std::vector<TBaseColumn> list{
        column("Тип", 120, &B::Kind, 4, names(Kinds)),
        column("Память", 64, &B::Memory, 2, names(Memories)),
        column("Начальный адрес", 100, &B::StartAddress, 0xFFFFFF),
        column("Формат даты", 80, &B::DateFormat, 15),
        column("Длина записи", 80, &B::RecordLength, 65535),
        column("Макс. записей", 80, &B::MaxRecords, 65535),
        column("Адрес буфера", 80, &B::BufferAddress, 65535),
        column("Опросов", 60, &B::PollCount, 255),
        column("Период", 64, &B::PeriodCode, 4, names(Periods)),
        column("Адаптеров", 64, &B::AdapterCount, 255),
    };
    return list;
}

}  // namespace

std::span<const TBaseColumn> BaseColumns() {
    return columns();
}

std::string_view BaseKindCaption(int kind) {
    // Kind 1 gives "Периодическая"; -1 or 5 gives an empty view.
    return kind >= 0 && kind < static_cast<int>(Kinds.size())
               ? Kinds[static_cast<std::size_t>(kind)]
               : std::string_view{};
}

std::string BaseAdaptersText(const TZeredaBase& base) {
    std::string text;
    for (int i = 0; i < 8 * TZeredaBase::AdapterBitsSize; ++i) {
        // Adapter i is bit i%8 of byte i/8: with byte 0 equal to 0x25 and the other bytes zero,
        // the text is "0, 2, 5".
        if ((base.AdapterBits[static_cast<std::size_t>(i / 8)] >> (i % 8) & 1) == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(i);
    }
    return text;
}

std::optional<std::array<std::uint8_t, TZeredaBase::AdapterBitsSize>> ParseBaseAdapters(
    std::string_view text) {
    std::array<std::uint8_t, TZeredaBase::AdapterBitsSize> bits{};
    std::size_t at = 0;
    // Using at <= size visits the empty item after a trailing comma, and it is skipped; an empty
    // text therefore gives no bits set.
    while (at <= text.size()) {
        // find gives npos when no comma is left, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string_view item = text.substr(at, end - at);
        at = end + 1;
        // Blank items, such as those in ", ," or in an empty text, are skipped rather than
        // rejected.
        if (item.find_first_not_of(' ') == std::string_view::npos) continue;
        const std::int32_t index = StrToIntDef(item, -1);
        // Text that StrToIntDef cannot read becomes -1 and, like an index beyond the bit range,
        // rejects the whole list; a repeated index just sets the same bit again.
        if (index < 0 || index >= 8 * TZeredaBase::AdapterBitsSize) return std::nullopt;
        bits[static_cast<std::size_t>(index / 8)] |= static_cast<std::uint8_t>(1 << (index % 8));
    }
    return bits;
}

}  // namespace voz
