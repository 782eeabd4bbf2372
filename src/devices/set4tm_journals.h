#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace voz {

// One СЭТ-4ТМ event journal: its number in the meter, the entries it keeps, where it lies and
// the models (a bit per entry of Set4TMModels) that have it.
struct TJournalDesc {
    std::uint32_t Journal = 0;
    std::uint32_t Depth = 0;
    std::uint32_t Location = 0;
    std::uint32_t Models = 0;
    std::array<std::uint32_t, 7> Reserved{};
    std::string_view Name;
};

// The supported models, in the order of the journals' model bits.
std::span<const std::string_view> Set4TMModels();

// The catalogue of event journals, in the meters' order.
std::span<const TJournalDesc> Set4TMJournals();

// Whether the model at `modelIndex` of Set4TMModels keeps the journal.
inline bool JournalOfModel(const TJournalDesc& journal, std::size_t modelIndex) {
    return modelIndex < 32 && (journal.Models >> modelIndex & 1u) != 0;
}

}  // namespace voz
