#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "adapters/adapter_class.h"
#include "adapters/catalogue_adapter.h"

namespace voz {

// A fresh instance of the catalogue class of that name.
inline std::unique_ptr<TCatalogueAdapter> createAdapter(std::string_view name) {
    const TAdapterClass* c = FindAdapterClassByName(name);
    EXPECT_NE(c, nullptr) << name;
    return c ? c->Create(nullptr) : nullptr;
}

}  // namespace voz
