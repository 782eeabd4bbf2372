// Decoding speed of the modem frame codec over a stream of valid answers, chunked as a serial
// reader delivers them. Bytes processed = decoded payload bytes.
#include <benchmark/benchmark.h>

#include <vector>

#include "modem/protocol_ascii.h"

namespace {

void BM_PutStringValidFrames(benchmark::State& state) {
    const auto payloadSize = static_cast<std::size_t>(state.range(0));
    const auto chunkSize = static_cast<std::size_t>(state.range(1));
    voz::TProtocol_Ascii codec;
    std::vector<voz::Bytes> frames;
    for (int f = 0; f < 64; ++f) {
        voz::Bytes payload = {'\xFF', '\xFE', '\x00', '\x00'};
        while (payload.size() < payloadSize) payload += static_cast<char>(f * 31 + payload.size());
        frames.push_back(codec.Encode(payload));
    }
    std::size_t decoded = 0;
    for (auto _ : state) {
        for (const voz::Bytes& frame : frames) {
            const std::string_view text = frame;
            for (std::size_t pos = 0; pos < text.size(); pos += chunkSize)
                codec.PutString(text.substr(pos, chunkSize));
            decoded += codec.TakeAnswer().size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(decoded));
}
BENCHMARK(BM_PutStringValidFrames)
    ->ArgNames({"payload", "chunk"})
    ->Args({36, 1})
    ->Args({36, 64})
    ->Args({256, 8})
    ->Args({256, 4096});

}  // namespace
