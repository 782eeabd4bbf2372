#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "adapters/zereda_base.h"
#include "concentrator/record_column.h"

namespace voz {

using TBaseColumn = TRecordColumn<TZeredaBase>;

// The base table's number columns, after the base's number.
std::span<const TBaseColumn> BaseColumns();

// What a base of the kind is for ("Периодическая", …); empty for a kind outside 0..4.
std::string_view BaseKindCaption(int kind);

// The adapters a base keeps, as their indices: "0, 2, 5".
std::string BaseAdaptersText(const TZeredaBase& base);
// The bits of such a list; none when it holds anything but adapter indices 0..255.
std::optional<std::array<std::uint8_t, TZeredaBase::AdapterBitsSize>> ParseBaseAdapters(
    std::string_view text);

}  // namespace voz
