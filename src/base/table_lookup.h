#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace voz {

// The first entry of a table whose key (the entry itself, or the member or function given)
// equals `value`, or none. Tables of codes, names and classes are searched this way.
template <std::ranges::contiguous_range Table, class Value, class Key = std::identity>
const std::ranges::range_value_t<Table>* FindEntry(const Table& table, const Value& value,
                                                   Key key = {}) {
    const auto it = std::ranges::find(table, value, key);
    return it == std::ranges::end(table) ? nullptr : std::to_address(it);
}

}  // namespace voz
