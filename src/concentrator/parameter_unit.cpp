#include "concentrator/parameter_unit.h"

#include "adapters/measure_units.h"

namespace voz {

std::string_view ParameterUnit(const TAdapterParameter& parameter) {
    // Group 0 is the absence of a unit, labelled "!" in the table.
    if (parameter.MeasureGroup == 0 || parameter.MeasureGroup >= MeasureGroups.size()) return {};
    const TMeasures& measures = MeasureGroups[parameter.MeasureGroup].Measures;
    if (parameter.Measure1 >= measures.size()) return {};
    // The labels are padded to four characters.
    std::string_view label = measures[parameter.Measure1].ShortName;
    while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    return label;
}

std::string_view ValueUnit(const TParametersAdapter& adapter, const std::string& name) {
    for (int i = 0; i < adapter.Count && i < TParametersAdapter::MaxParameters; ++i) {
        const TAdapterParameter& p = adapter.Parameters[static_cast<std::size_t>(i)];
        if (p.Name == name) return ParameterUnit(p);
    }
    return {};
}

}  // namespace voz
