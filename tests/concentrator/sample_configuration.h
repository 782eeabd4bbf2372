#pragma once

#include <memory>
#include <string>

#include "adapters/adapter_descriptor.h"
#include "adapters/zereda44102rc_eprom.h"
#include "base/bytes.h"
#include "sim/concentrator_behaviour.h"

namespace voz::test {

// The adapter class both models register under code 1 (a CT24x3 meter interface).
inline constexpr int SampleAdapterCode = 1;

// A configuration of the model with three adapters at addresses 1, 2 and 3, parameters 0 and
// 1 of the first kept in the base, and (for the 4410.2RC) a periodic base of all three.
inline std::unique_ptr<TZereda44102Eprom> SampleConfiguration(zereda::Model model) {
    const bool rc = model == zereda::Model::Zereda44102RC;
    std::unique_ptr<TZereda44102Eprom> config =
        rc ? std::make_unique<TZereda44102RCEprom>() : std::make_unique<TZereda44102Eprom>();
    config->SerialNumber = 4321;
    config->NetNumber = 9;
    const auto registry = rc ? TConcentratorModel::Zereda44102RC : TConcentratorModel::Zereda44102;
    for (int address : {1, 2, 3}) {
        auto adapter = CreateDescriptorAdapter(registry, SampleAdapterCode, config.get());
        adapter->SetAddress(address);
        adapter->ClearInBase();
        adapter->UpdateCaption();
        config->Adapters.push_back(std::move(adapter));
    }
    config->Adapters[0]->Parameters[0].InBase = 1;
    config->Adapters[0]->Parameters[1].InBase = 1;
    if (auto* radio = dynamic_cast<TZereda44102RCEprom*>(config.get()))
        radio->Bases[0] = {.Kind = 1,
                           .DateFormat = 6,
                           .RecordLength = 40,
                           .MaxRecords = 100,
                           .PollCount = 4,
                           .PeriodCode = 3,
                           .AdapterCount = 3,
                           .AdapterBits = {0b111}};
    return config;
}

// The image of the sample configuration.
inline std::string SampleImage(zereda::Model model) {
    std::string image;
    SampleConfiguration(model)->BuildImage(image);
    return image;
}

// Puts the configuration's image into the simulated concentrator's EPROM, unless it refuses
// to build.
inline TResultCode StoreConfiguration(sim::ConcentratorConfig& c, TZereda44102Eprom& config) {
    std::string image;
    const TResultCode built = config.BuildImage(image);
    if (!built.ok()) return built;
    const Bytes bytes = *fromHex(image);
    c.eprom.replace(0, bytes.size(), bytes);
    return built;
}

// A simulated concentrator of the model whose EPROM holds the sample configuration.
inline sim::ConcentratorConfig SampleConcentrator(zereda::Model model) {
    sim::ConcentratorConfig c;
    c.model = model;
    c.deviceId = 7;
    StoreConfiguration(c, *SampleConfiguration(model));
    return c;
}

}  // namespace voz::test
