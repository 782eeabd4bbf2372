#pragma once

#include <string>

#include "adapters/parameters_adapter.h"

namespace voz {

// The short label of a parameter's unit ("кВт", "В", …); empty when it has none.
std::string ParameterUnit(const TAdapterParameter& parameter);
// The unit of the adapter's parameter called `name`, as a decoded value names it; empty when
// the adapter has no such parameter or it has no unit.
std::string ValueUnit(const TParametersAdapter& adapter, const std::string& name);

}  // namespace voz
