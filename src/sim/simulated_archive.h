#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "adapters/zereda44102rc_eprom.h"
#include "base/bytes.h"
#include "devices/date_time.h"
#include "devices/zereda_requests.h"

namespace voz::sim {

struct ArchiveOptions {
    // Time of record 0; the records follow one poll period apart.
    TDateTime start = 46023.0;  // 2026-01-01 00:00
    // The record stored with a check byte one less than it should be.
    std::optional<std::uint16_t> corruptRecord;
};

// The archive of a simulated concentrator: records laid out as its configuration says (on the
// 4410.2RC, as the base's kind and date format say), with made-up values that every codec
// reads (BCD digits), correct check bytes and times one poll period apart, and the current
// values its adapters deliver.
class SimulatedArchive {
  public:
    explicit SimulatedArchive(ArchiveOptions options = {})
        : options_(options), config_(std::make_unique<TZereda44102Eprom>()) {}

    // Reads the model's configuration from the image at the start of the non-volatile memory.
    void configure(const Bytes& eprom, bool radioChannel = false);
    const TZereda44102Eprom& configuration() const { return *config_; }

    // On the 4410.2RC every call names a base; the 4410.2 has one archive.
    std::uint32_t periodMinutes(std::uint8_t base = 0) const;
    TDateTime timeOf(std::uint32_t number, std::uint8_t base = 0) const;
    // None for a base that keeps no records of its own.
    std::optional<Bytes> record(std::uint32_t number, std::uint8_t base = 0) const;
    // The first of records 0..last at or after `time` (to the minute); none outside them.
    std::optional<std::uint32_t> find(TDateTime time, std::uint32_t last,
                                      std::uint8_t base = 0) const;
    // What a base kept apart (kind 4) reports of itself; none for other bases.
    std::optional<zereda::TArchiveInfo> baseInfo(std::uint8_t base,
                                                 std::uint32_t currentRecord) const;
    // The answer data of adapter `index`: its values at their offsets, then the device's
    // status 00; none when there is no such adapter.
    std::optional<Bytes> adapterValues(std::size_t index) const;

  private:
    // The radio-channel base, or none on the 4410.2 and for an index out of range.
    const TZeredaBase* rcBase(std::uint8_t base) const;
    // Flag bytes and the blocks of the adapters a record stores (all without a base).
    Bytes flagsAndBlocks(std::uint32_t number, const TZeredaBase* base) const;

    ArchiveOptions options_;
    // Held apart so that the archive moves with the behaviour that owns it.
    std::unique_ptr<TZereda44102Eprom> config_;
};

// The image of a 4410.2 configuration for trials: two AT-2 adapters and a PSC-3/4 meter with
// some of their parameters stored in records, four polls an hour.
std::string DemoArchiveConfiguration();

}  // namespace voz::sim
