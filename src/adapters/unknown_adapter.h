#pragma once

#include "adapters/series_adapter.h"

namespace voz {

// Holds the place of a descriptor whose type code no registered class has, so that the
// descriptors after it keep their indices and a rebuilt image gives the descriptor back
// unchanged: its selection mask is held by blank parameters and its request mask stays as read.
class TUnknownAdapter : public TZereda44102SeriesAdapter {
  public:
    // Every bit of the five-byte selection mask.
    static constexpr int SelectionBits = 40;

    explicit TUnknownAdapter(TAdaptersEprom* AOwner);

    std::unique_ptr<TZereda44102SeriesAdapter> CreateSibling(
        TAdaptersEprom* AOwner) const override {
        return std::make_unique<TUnknownAdapter>(AOwner);
    }
    // The request mask as it stands in the settings: the table that would compute it is unknown.
    std::string GetRequestMask(std::uint64_t Mask) const override;
};

}  // namespace voz
