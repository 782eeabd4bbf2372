/*
 * Copies an adapter configuration memory: the base image first, then, for an adapter source other
 * than itself, a new adapter of each source adapter's class, owned here, and the poll settings.
 */
#include "adapters/adapters_eprom.h"

namespace voz {

void TAdaptersEprom::Assign(const TCustomEprom& Source) {
    TCustomEprom::Assign(Source);
    const auto* source = dynamic_cast<const TAdaptersEprom*>(&Source);
    // Returning on self-assignment keeps ClearAdapters from destroying the list about to be
    // copied.
    if (source == nullptr || source == this) return;
    ClearAdapters();
    for (const auto& adapter : source->Adapters) {
        auto copy = adapter->CreateSibling(this);
        copy->Assign(*adapter);
        Adapters.push_back(std::move(copy));
    }
    PollsPerHour = source->PollsPerHour;
    PollFlag = source->PollFlag;
}

}  // namespace voz
