/*
 * Stands in for a descriptor of unrecognised type: it reserves a parameter for each selection-mask
 * bit and returns the request mask straight from settings characters 32..41.
 */
#include "adapters/unknown_adapter.h"

namespace voz {

namespace {
constexpr std::size_t RequestMaskChars = 32;  // settings bytes 16..20
constexpr std::size_t RequestMaskLength = 10;
}  // namespace

TUnknownAdapter::TUnknownAdapter(TAdaptersEprom* AOwner) : TZereda44102SeriesAdapter(AOwner) {
    Count = SelectionBits;
}

std::string TUnknownAdapter::GetRequestMask(std::uint64_t) const {
    return Settings.substr(RequestMaskChars, RequestMaskLength);
}

}  // namespace voz
