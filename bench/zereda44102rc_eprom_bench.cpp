// Parse and build time of a full radio-channel configuration image: 255 adapters, eight
// bases, a program and a sender with frames in all four lists.
#include <benchmark/benchmark.h>

#include <string>

#include "adapters/random_rc_configuration.h"
#include "adapters/zereda44102rc_eprom.h"

namespace {

constexpr int Adapters = 255;

// The fixed seed 2551 makes every run build the same configuration. The generator lives across
// attempts, so each retry draws new values, and ClearAdapters before each fill stops a rejected
// attempt's adapters from piling up. The loop repeats until the fill has both a sender and a
// program.
void fillFull(voz::TZereda44102RCEprom& e) {
    voz::RandomRCConfiguration random(2551);
    do {
        e.ClearAdapters();
        random.fill(e, Adapters);
    } while (!e.HasSender() || !e.HasProgram());
}

void BM_BuildFullRCImage(benchmark::State& state) {
    voz::TZereda44102RCEprom e;
    fillFull(e);
    std::string image;
    for (auto _ : state) {
        if (!e.BuildImage(image).ok()) state.SkipWithError("build refused");
        benchmark::DoNotOptimize(image);
    }
    state.counters["image_bytes"] = static_cast<double>(image.size() / 2);
}
BENCHMARK(BM_BuildFullRCImage)->Unit(benchmark::kMicrosecond);

void BM_ParseFullRCImage(benchmark::State& state) {
    voz::TZereda44102RCEprom source;
    fillFull(source);
    std::string image;
    if (!source.BuildImage(image).ok()) {
        state.SkipWithError("build refused");
        return;
    }
    voz::TZereda44102RCEprom e;
    // The image is built once, outside the timed loop. Each pass parses it into the same reused
    // object, and DoNotOptimize on its adapter data keeps the parse result live.
    for (auto _ : state) {
        if (!e.ParseImage(image).ok()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(e.Adapters.data());
    }
    state.counters["image_bytes"] = static_cast<double>(image.size() / 2);
}
BENCHMARK(BM_ParseFullRCImage)->Unit(benchmark::kMicrosecond);

}  // namespace
