#include "concentrator/parameter_unit.h"

#include "adapters/measure_units.h"

namespace voz {

std::string_view ParameterUnit(const TAdapterParameter& parameter) {
    if (parameter.MeasureGroup >= MeasureGroups.size()) return {};
    const TMeasures& measures = MeasureGroups[parameter.MeasureGroup].Measures;
    if (parameter.Measure1 >= measures.size()) return {};
    return measures[parameter.Measure1].ShortName;
}

std::string_view ValueUnit(const TParametersAdapter& adapter, const std::string& name) {
    for (int i = 0; i < adapter.Count && i < TParametersAdapter::MaxParameters; ++i) {
        const TAdapterParameter& p = adapter.Parameters[static_cast<std::size_t>(i)];
        if (p.Name == name) return ParameterUnit(p);
    }
    return {};
}

}  // namespace voz
