#include "concentrator/parameter_unit.h"

#include "adapters/measure_units.h"
#include "base/trim.h"

namespace voz {

std::string ParameterUnit(const TAdapterParameter& parameter) {
    // Group 0 is the absence of a unit, labelled "!" in the table.
    if (parameter.MeasureGroup == 0 || parameter.MeasureGroup >= MeasureGroups.size()) return {};
    const TMeasures& measures = MeasureGroups[parameter.MeasureGroup].Measures;
    if (parameter.Measure1 >= measures.size()) return {};
    // The labels are padded to four characters.
    return trimBlanks(measures[parameter.Measure1].ShortName);
}

std::string ValueUnit(const TParametersAdapter& adapter, const std::string& name) {
    for (int i = 0; i < adapter.Count && i < TParametersAdapter::MaxParameters; ++i) {
        const TAdapterParameter& p = adapter.Parameters[static_cast<std::size_t>(i)];
        if (p.Name == name) return ParameterUnit(p);
    }
    return {};
}

}  // namespace voz
