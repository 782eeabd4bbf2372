#pragma once

#include <cstdint>
#include <random>

#include "base/bytes.h"

namespace voz::sim {

// When a fault strikes: every Nth answer (0: never), and/or at random with a probability.
struct FaultRule {
    std::uint32_t every = 0;
    double probability = 0.0;
};

struct FaultOptions {
    FaultRule drop{};
    FaultRule corrupt{};
    FaultRule delay{};
    std::uint32_t delayMs = 0;  // extra time before a delayed answer
    std::uint64_t seed = 1;

    // Every `drop`th answer lost and every `corrupt`th one sent with a wrong check (0: none).
    static FaultOptions Every(std::uint32_t drop, std::uint32_t corrupt) {
        FaultOptions f;
        f.drop.every = drop;
        f.corrupt.every = corrupt;
        return f;
    }
};

// What happens to one answer frame on its way out.
struct AnswerFate {
    bool dropped = false;
    bool corrupted = false;
    std::uint32_t extraDelayMs = 0;
};

// Decides the fate of answers in the order they are sent, counting from 1; the same seed
// gives the same fates.
class AnswerFaults {
  public:
    explicit AnswerFaults(FaultOptions options);

    AnswerFate next();

    // The frame with its last checksum digit changed, so that no receiver accepts it.
    static Bytes corrupt(Bytes frame);

  private:
    bool strikes(const FaultRule& rule);

    FaultOptions options_;
    std::uint64_t count_ = 0;
    std::mt19937_64 random_;
};

}  // namespace voz::sim
