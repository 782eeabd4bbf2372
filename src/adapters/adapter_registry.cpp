/*
 * Builds, for each concentrator model, a list of the catalogue classes that carry a code for that
 * model, sorted by code, and answers lookups by code and by index from it. The two lists are
 * function-local statics, so each is built on the first call and shared by every later call.
 */
#include "adapters/adapter_registry.h"

#include <algorithm>
#include <vector>

#include "base/table_lookup.h"

namespace voz {

namespace {

// Each registry is the classes of the catalogue that carry a code for the model.
std::vector<TAdapterRegistryEntry> collect(TConcentratorModel model) {
    std::vector<TAdapterRegistryEntry> entries;
    for (const TAdapterClass& c : AdapterClasses()) {
        // The 4410.2 model reads a class's Code and the RC model its CodeRC; a code of 0 keeps the
        // class out of that model's registry.
        const int code = model == TConcentratorModel::Zereda44102 ? c.Code : c.CodeRC;
        if (code != 0) entries.push_back({code, &c});
    }
    // std::sort is not stable, so classes that share a code keep no defined order among
    // themselves.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.Code < b.Code; });
    return entries;
}

}  // namespace

std::span<const TAdapterRegistryEntry> AdapterRegistry(TConcentratorModel Model) {
    static const std::vector<TAdapterRegistryEntry> series =
        collect(TConcentratorModel::Zereda44102);
    static const std::vector<TAdapterRegistryEntry> rc = collect(TConcentratorModel::Zereda44102RC);
    return Model == TConcentratorModel::Zereda44102 ? series : rc;
}

const TAdapterClass* FindAdapterClass(TConcentratorModel Model, int Code) {
    const TAdapterRegistryEntry* entry =
        FindEntry(AdapterRegistry(Model), Code, &TAdapterRegistryEntry::Code);
    return entry == nullptr ? nullptr : entry->Class;
}

int AdapterRegistryCount(TConcentratorModel Model) {
    return static_cast<int>(AdapterRegistry(Model).size());
}

TAdapterRegistryEntry AdapterRegistryEntry(TConcentratorModel Model, int Index) {
    const auto registry = AdapterRegistry(Model);
    // An index outside 0..size-1 gives an entry with code 0 and no class, so AdapterRegistryClass
    // then returns null.
    if (Index < 0 || static_cast<std::size_t>(Index) >= registry.size()) return {};
    return registry[static_cast<std::size_t>(Index)];
}

const TAdapterClass* AdapterRegistryClass(TConcentratorModel Model, int Index) {
    return AdapterRegistryEntry(Model, Index).Class;
}

}  // namespace voz
