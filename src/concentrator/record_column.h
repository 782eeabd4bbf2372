#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/trim.h"
#include "concentrator/number_field.h"
#include "devices/zereda.h"

namespace voz {

// One editable column of a table of records (adapters, bases): a whole-number member of the
// record, shown by its name where the model names its values (line speeds, base kinds). A
// name typed is taken for its value, any other text is read as the number itself.
template <class R>
struct TRecordColumn {
    std::string_view Caption;
    int Width = 64;
    // The names of values 0, 1, …; none when the column shows plain numbers.
    std::function<std::span<const std::string_view>(zereda::Model)> Names;
    std::function<TNumberRange(const R&, zereda::Model)> Range;
    std::function<std::int32_t(const R&)> Get;
    std::function<void(R&, std::int32_t)> Set;

    std::string Text(const R& record, zereda::Model model) const {
        const std::int32_t value = Get(record);
        if (Names) {
            const auto names = Names(model);
            if (value >= 0 && value < static_cast<std::int32_t>(names.size()))
                return std::string(names[static_cast<std::size_t>(value)]);
        }
        return std::to_string(value);
    }

    TNumberEdit Edit(const R& record, zereda::Model model, std::string_view text) const {
        const TNumberRange range = Range(record, model);
        if (Names) {
            const auto names = Names(model);
            const std::string typed = trimBlanks(text);
            const auto it = std::find(names.begin(), names.end(), typed);
            if (it != names.end()) {
                const auto value = static_cast<std::int32_t>(it - names.begin());
                return {value, {}, !range.Documented(value)};
            }
        }
        return EditNumber(Caption, text, range);
    }

    // Stores the typed text into the record when it is a storable value; answers what the
    // status line says about it, `where` naming the record.
    std::string Store(R& record, zereda::Model model, std::string_view where, std::string_view text,
                      bool& stored) const {
        const TNumberEdit typed = Edit(record, model, text);
        stored = typed.Value.has_value();
        const TNumberRange range = Range(record, model);
        if (stored) Set(record, *typed.Value);
        return EditStatus(typed, std::string(where) + ", " + std::string(Caption), range);
    }

    // The column's text for `texts` when the record's value lies outside its documented range.
    void AddOutOfRange(const R& record, zereda::Model model, std::string_view where,
                       std::vector<std::string>& texts) const {
        const std::int32_t value = Get(record);
        const TNumberRange range = Range(record, model);
        if (!range.Documented(value))
            texts.push_back(
                OutOfRangeText(std::string(where) + ", " + std::string(Caption), value, range));
    }
};

}  // namespace voz
