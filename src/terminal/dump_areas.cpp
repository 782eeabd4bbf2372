/*
 * Holds the memory window's area list and turns the chosen item, the "полностью" box, an address
 * and a size into either a memory request or a refusal.
 */
#include "terminal/dump_areas.h"

#include <array>

namespace voz {

namespace {

using zereda::MemoryKind;

constexpr std::uint32_t KiB = 1024;
constexpr std::uint32_t EpromSize = 18 * KiB;

// The order here is the order shown in the list. The used-configuration entry must stay first,
// because the dump form selects index 0 for it. Areas without a memory kind stay in the list but
// are refused.
constexpr std::array Areas{
    DumpArea{"Configuration (used part)", MemoryKind::Eprom, EpromSize, true},
    DumpArea{"Configuration (full dump)", MemoryKind::Eprom, EpromSize},
    DumpArea{"Node Table", std::nullopt},
    DumpArea{"WorkParams", std::nullopt},
    DumpArea{"Production Info", std::nullopt},
    DumpArea{"Pure EEPROM", MemoryKind::Eprom, EpromSize},
    DumpArea{"Pure Memory", MemoryKind::Ram, 128 * KiB},
    DumpArea{"Pure FRAM", std::nullopt},
    DumpArea{"Pure DataFlash", MemoryKind::Flash, 1024 * KiB},
};

}  // namespace

std::span<const DumpArea> DumpAreas() {
    return Areas;
}

// Checks run in order: a valid index, then an area with a request, then a whole or partial read. A
// whole read ignores address and size; for example, item 6 gives Ram from 0 for 131072 bytes. A
// partial read is refused only for a zero size.
DumpPlan PlanDump(int item, bool whole, std::uint32_t address, std::uint32_t size) {
    if (item < 0 || item >= static_cast<int>(Areas.size())) return {{}, "Выберите область памяти"};
    const DumpArea& area = Areas[static_cast<std::size_t>(item)];
    if (!area.Memory)
        return {{}, "У концентратора нет запроса для области «" + std::string(area.Caption) + "»"};
    if (whole) return {DumpRequest{*area.Memory, 0, area.WholeSize, area.UsedConfiguration}, {}};
    if (size == 0) return {{}, "Размер равен нулю: читать нечего"};
    return {DumpRequest{*area.Memory, address, size, false}, {}};
}

}  // namespace voz
