// Parse and build of a full 4410.2 configuration image: 128 adapters of the catalogue with
// their selection masks, the whole schedule and a text.
#include <benchmark/benchmark.h>

#include <string>

#include "adapters/adapter_descriptor.h"
#include "adapters/adapter_registry.h"
#include "adapters/zereda44102_eprom.h"

namespace {

using namespace voz;

// Builds 127 adapters whose codes cycle through the registry (entry i % registry.size()), with
// addresses 0 to 126; in each, parameters 0, 2, …, 38 get InBase = 1, or fewer when the adapter
// has under 40.
void fillFull(TZereda44102Eprom& e) {
    const auto registry = AdapterRegistry(TConcentratorModel::Zereda44102);
    for (std::size_t i = 0; i < 127; ++i) {
        e.Adapters.push_back(CreateDescriptorAdapter(TConcentratorModel::Zereda44102,
                                                     registry[i % registry.size()].Code, &e));
        auto& a = *e.Adapters.back();
        a.Address = static_cast<std::uint8_t>(i);
        for (int j = 0; j < a.Count && j < 40; j += 2)
            a.Parameters[static_cast<std::size_t>(j)].InBase = 1;
    }
    // Each schedule entry is i * 11 mod 1440 over 1440, so it lies in [0, 1); entry 200 gives 2200
    // mod 1440 = 760, about 0.528.
    for (std::size_t i = 0; i < e.Schedule.size(); ++i)
        e.Schedule[i] = static_cast<double>(i * 11 % 1440) / 1440;
    e.HasText = true;
    e.Text = "Zereda";
}

void BM_BuildFullImage(benchmark::State& state) {
    TZereda44102Eprom e;
    fillFull(e);
    std::string image;
    for (auto _ : state) {
        e.BuildImage(image);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_BuildFullImage);

// The image is built once, outside the loop, so only parsing is timed, into the same parsed object
// on every iteration.
void BM_ParseFullImage(benchmark::State& state) {
    TZereda44102Eprom e;
    fillFull(e);
    std::string image;
    e.BuildImage(image);
    TZereda44102Eprom parsed;
    for (auto _ : state) {
        const TResultCode r = parsed.ParseImage(image);
        benchmark::DoNotOptimize(r.Code);
    }
}
BENCHMARK(BM_ParseFullImage);

}  // namespace
