// Writing and reading a configuration image close to the 64 KB limit, spread over many
// sections, as bytes per second of image.
#include <benchmark/benchmark.h>

#include "config/fe_root_section.h"

namespace {

using namespace voz;

// Puts one value of each setter's kind at indexes 0 to 5; the seed makes every section's contents
// differ, and the cardinal 0x10000 + seed needs more than 16 bits.
void FillSection(IFESection& section, int seed) {
    section.SetByte(0, static_cast<std::uint8_t>(seed));
    section.SetWord(1, static_cast<std::uint16_t>(seed * 7));
    section.SetCardinal(2, 0x10000u + seed);
    section.SetString(3, "Раздел " + std::to_string(seed));
    section.SetWideString(4, u"канал");
    section.SetDouble(5, seed / 3.0);
    section.GetParam(6, true, 0);
}

// Sections of sections until the image nearly reaches 64 KB.
std::shared_ptr<IFERootSection> NearlyFullTree() {
    // Adds top-level sections 0 to 254, each with children 10 to 13, and saves the whole tree
    // after every addition; the first section whose save fails or passes 64,000 bytes is removed
    // and the loop stops, leaving the tree of the last save within the limit.
    auto root = NewRootSection();
    for (int i = 0; i < 255; ++i) {
        auto section = root->GetSection(static_cast<std::uint8_t>(i), true);
        FillSection(*section, i);
        for (int j = 0; j < 4; ++j) FillSection(*section->GetSection(10 + j, true), i * 4 + j);
        const FESaveResult saved = root->SaveToBytes();
        if (!saved || saved.image.size() > 64000) {
            root->Remove(static_cast<std::uint8_t>(i));
            break;
        }
    }
    return root;
}

void BM_SaveImage(benchmark::State& state) {
    const auto root = NearlyFullTree();
    std::size_t size = 0;
    for (auto _ : state) {
        const FESaveResult saved = root->SaveToBytes();
        size = saved.image.size();
        benchmark::DoNotOptimize(saved.image.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["image_bytes"] = static_cast<double>(size);
    // Each top-level section counts with its four children as five, plus one for the root: 200
    // sections give 1,001.
    state.counters["sections"] = static_cast<double>(root->GetSections().size() * 5 + 1);
}
BENCHMARK(BM_SaveImage);

void BM_LoadImage(benchmark::State& state) {
    // Saved once; each iteration times only opening a new root from the same bytes.
    const Bytes image = NearlyFullTree()->SaveToBytes().image;
    for (auto _ : state) {
        auto root = OpenRootSection(image);
        benchmark::DoNotOptimize(root.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
    state.counters["image_bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_LoadImage);

}  // namespace
