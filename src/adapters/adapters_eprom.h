#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "adapters/series_adapter.h"
#include "devices/eprom.h"

namespace voz {

// A configuration memory with a poll rate and a list of polled devices. Adapter i of the list
// is descriptor i of the image; the configuration owns its adapters.
class TAdaptersEprom : public TCustomEprom {
  public:
    using AdapterList = std::vector<std::unique_ptr<TZereda44102SeriesAdapter>>;

    std::uint8_t PollsPerHour = 0;  // 0..127; 0: the poll schedule applies
    bool PollFlag = false;
    AdapterList Adapters;

    void Assign(const TCustomEprom& Source) override;

    virtual int GetRecordLength() const { return 0; }
    virtual int GetRecordCapacity() const { return 0; }
    virtual int GetMemorySize() const { return 0; }
    virtual std::uint16_t GetMaxAdapters() const { return 0; }
    virtual int GetPollsPerDay() const { return PollsPerHour * 24; }

    void ClearAdapters() { Adapters.clear(); }
    // Adapter i, or none past the end of the list.
    TZereda44102SeriesAdapter* GetAdapter(std::size_t i) const {
        return i < Adapters.size() ? Adapters[i].get() : nullptr;
    }
};

}  // namespace voz
