#pragma once

#include <cstdint>

namespace voz {

// Monotonic millisecond time. Engines take it from their event loop so that unit tests
// run on virtual time.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start.
    virtual std::uint64_t nowMs() const = 0;
    // The 32-bit millisecond tick count that wraps after 49.7 days.
    std::uint32_t tickCount() const { return static_cast<std::uint32_t>(nowMs()); }
    // Blocks the calling thread (virtual clocks just move on).
    virtual void sleepMs(std::uint32_t ms) = 0;
};

// The machine's steady clock.
class SystemClock final : public Clock {
  public:
    static SystemClock& instance();
    std::uint64_t nowMs() const override;
    void sleepMs(std::uint32_t ms) override;
};

}  // namespace voz
