#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "devices/zereda_requests.h"

namespace voz {

// One item of the memory window's area list and what "Read" asks a concentrator for.
struct DumpArea {
    std::string_view Caption;
    // None: the concentrator has no request for this area.
    std::optional<zereda::MemoryKind> Memory;
    // Bytes read when "полностью" is ticked (the 4410.2RC's memory sizes).
    std::uint32_t WholeSize = 0;
    // The configuration's used part rather than a fixed size.
    bool UsedConfiguration = false;
};

// The items in list order.
std::span<const DumpArea> DumpAreas();

// A memory request: where and how much.
struct DumpRequest {
    zereda::MemoryKind Memory = zereda::MemoryKind::Eprom;
    std::uint32_t Address = 0;
    std::uint32_t Count = 0;
    bool UsedConfiguration = false;
};

// What "Read" fetches for the chosen item; the refusal text says why there is nothing to read.
struct DumpPlan {
    std::optional<DumpRequest> Request;
    std::string Refusal;
};
DumpPlan PlanDump(int item, bool whole, std::uint32_t address, std::uint32_t size);

}  // namespace voz
