#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "adapters/zereda44102_eprom.h"
#include "base/bytes.h"
#include "devices/date_time.h"

namespace voz::sim {

struct ArchiveOptions {
    // Time of record 0; the records follow one poll period apart.
    TDateTime start = 46023.0;  // 2026-01-01 00:00
    // The record stored with a check byte one less than it should be.
    std::optional<std::uint16_t> corruptRecord;
};

// The archive of a simulated 4410.2 concentrator: records laid out as its configuration says,
// with made-up values that every codec reads (BCD digits), correct check bytes and times one
// poll period apart, and the current values its adapters deliver.
class SimulatedArchive {
  public:
    explicit SimulatedArchive(ArchiveOptions options = {})
        : options_(options), config_(std::make_unique<TZereda44102Eprom>()) {}

    // Reads the configuration from the image at the start of the non-volatile memory.
    void configure(const Bytes& eprom);
    const TZereda44102Eprom& configuration() const { return *config_; }

    std::uint32_t recordLength() const;
    std::uint32_t periodMinutes() const;
    TDateTime timeOf(std::uint32_t number) const;
    Bytes record(std::uint32_t number) const;
    // The first of records 0..last at or after `time` (to the minute); none outside them.
    std::optional<std::uint32_t> find(TDateTime time, std::uint32_t last) const;
    // The answer data of adapter `index`: its values at their offsets, then the device's
    // status 00; none when there is no such adapter.
    std::optional<Bytes> adapterValues(std::size_t index) const;

  private:
    ArchiveOptions options_;
    // Held apart so that the archive moves with the behaviour that owns it.
    std::unique_ptr<TZereda44102Eprom> config_;
};

// The image of a 4410.2 configuration for trials: two AT-2 adapters and a PSC-3/4 meter with
// some of their parameters stored in records, four polls an hour.
std::string DemoArchiveConfiguration();

}  // namespace voz::sim
