#pragma once

#include <string>
#include <string_view>

#include "adapters/parameters_adapter.h"

namespace voz {

// The short label of a parameter's unit ("кВт", "В", …); empty when it has none.
std::string_view ParameterUnit(const TAdapterParameter& parameter);
// The unit of the adapter's parameter called `name`, as a decoded value names it; empty when
// the adapter has no such parameter or it has no unit.
std::string_view ValueUnit(const TParametersAdapter& adapter, const std::string& name);

}  // namespace voz
