// Decoding throughput of ParseAnswer: answers per second for an adapter with the full table
// of 100 parameters, in the codec mix the catalogue uses (binary counters and powers, BCD
// service values, decimal floats), and for each codec alone.
#include <benchmark/benchmark.h>

#include <string>

#include "adapters/series_adapter.h"
#include "adapters/value_codec.h"

namespace {

struct Layout {
    std::uint8_t codec;
    std::uint8_t size;
    int varType;
};

constexpr Layout Mix[] = {
    {voz::vcUnsigned, 4, voz::vtDouble}, {voz::vcSigned, 3, voz::vtDouble},
    {voz::vcBcd, 4, voz::vtInt32},       {voz::vcFloatBcd, 5, voz::vtDouble},
    {voz::vcUnsigned, 2, voz::vtInt32},
};

// An adapter whose 100 parameters lie one after another, and an answer that fills them.
struct Fixture {
    voz::TZereda44102SeriesAdapter adapter{nullptr};
    std::string answer;

    explicit Fixture(std::span<const Layout> layouts) {
        int offset = 0;
        for (int i = 0; i < voz::TParametersAdapter::MaxParameters; ++i) {
            const Layout& l = layouts[static_cast<std::size_t>(i) % layouts.size()];
            voz::InitParameter("Параметр " + std::to_string(i), "", voz::vkInstant, l.codec, offset,
                               l.size, 0, 0, 0, 0, 0, l.varType, 1.0, 0.0,
                               adapter.Parameters[static_cast<std::size_t>(i)]);
            offset += l.size;
        }
        adapter.Count = voz::TParametersAdapter::MaxParameters;
        answer.assign(2 * static_cast<std::size_t>(offset + 1), '0');  // the status byte stays 00
        for (int i = 0; i < adapter.Count; ++i) {
            const voz::TAdapterParameter& p = adapter.Parameters[static_cast<std::size_t>(i)];
            voz::WriteHexValue(answer, static_cast<std::size_t>(p.Offset), p.Codec, p.Size,
                               p.Codec == voz::vcFloatBcd ? 1234.5678 + i : 1000 + i);
        }
    }
};

void run(benchmark::State& state, std::span<const Layout> layouts) {
    Fixture f(layouts);
    for (auto _ : state) {
        voz::TResultCode result = voz::results::Ok;
        auto block = f.adapter.ParseAnswer(f.answer, result);
        benchmark::DoNotOptimize(block);
        if (!block) state.SkipWithError("answer rejected");
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["params_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * f.adapter.Count, benchmark::Counter::kIsRate);
}

void BM_ParseAnswer100Mixed(benchmark::State& state) {
    run(state, Mix);
}
BENCHMARK(BM_ParseAnswer100Mixed);

void BM_ParseAnswer100SingleCodec(benchmark::State& state) {
    const Layout only[] = {Mix[static_cast<std::size_t>(state.range(0))]};
    state.SetLabel("codec " + std::to_string(only[0].codec) + " size " +
                   std::to_string(only[0].size));
    run(state, only);
}
BENCHMARK(BM_ParseAnswer100SingleCodec)->DenseRange(0, 4);

}  // namespace
