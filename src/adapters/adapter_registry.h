#pragma once

#include <span>

#include "adapters/adapter_class.h"

namespace voz {

// The two concentrator models each map one-byte adapter type codes to classes.
enum class TConcentratorModel { Zereda44102, Zereda44102RC };

struct TAdapterRegistryEntry {
    int Code = 0;
    const TAdapterClass* Class = nullptr;
};

// The model's registry in ascending code order (codes 1..36 and 1..74).
std::span<const TAdapterRegistryEntry> AdapterRegistry(TConcentratorModel Model);

// The class of the first registry entry with that code, or none.
const TAdapterClass* FindAdapterClass(TConcentratorModel Model, int Code);

// Enumeration by index 0..AdapterRegistryCount-1.
int AdapterRegistryCount(TConcentratorModel Model);
TAdapterRegistryEntry AdapterRegistryEntry(TConcentratorModel Model, int Index);
const TAdapterClass* AdapterRegistryClass(TConcentratorModel Model, int Index);

}  // namespace voz
