#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/adapter_registry.h"
#include "adapters/series_adapter.h"
#include "devices/result_code.h"

namespace voz {

// The 32-byte descriptor of a polled device in a configuration image. Both models lay it out
// alike but for bytes 3 and 5, which each model reads and writes itself.
inline constexpr std::size_t DescriptorSize = 32;
// The selection mask: five bytes, bit j for parameter j.
inline constexpr int SelectionMaskBits = 40;

// The adapter a descriptor of that type code holds: the registered class, or a placeholder
// keeping the descriptor's place and contents. Its Code is set.
std::unique_ptr<TZereda44102SeriesAdapter> CreateDescriptorAdapter(TConcentratorModel Model,
                                                                   int Code, TAdaptersEprom* Owner);

// The descriptor's bytes that both models share: address, channel, time-out, settings and
// selection mask.
void ReadDescriptorCommon(std::string_view Image, std::size_t At,
                          TZereda44102SeriesAdapter& Adapter);

// Writes the shared bytes and the type code after storing the adapter's request mask into its
// settings; a value the descriptor cannot hold refuses the write with the reason, the image
// then being partly written. The channel byte keeps the low five bits of ChannelExtra; the
// model says how far ChannelExtra may go (a model may keep its higher bits elsewhere).
TResultCode WriteDescriptorCommon(std::string& Image, std::size_t At, std::size_t Index,
                                  TZereda44102SeriesAdapter& Adapter, int ChannelExtraLimit);

}  // namespace voz
