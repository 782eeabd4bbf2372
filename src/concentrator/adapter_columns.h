#pragma once

#include <span>
#include <string_view>

#include "adapters/series_adapter.h"
#include "concentrator/record_column.h"
#include "devices/zereda.h"

namespace voz {

using TAdapterColumn = TRecordColumn<TZereda44102SeriesAdapter>;

// The adapter table's editable columns, after the index and the caption.
std::span<const TAdapterColumn> AdapterColumns();

// The device line speeds of a model's adapters, by their index.
std::span<const std::string_view> AdapterSpeeds(zereda::Model model);

}  // namespace voz
