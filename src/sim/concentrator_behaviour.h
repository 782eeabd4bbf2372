#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "devices/date_time.h"
#include "devices/zereda_requests.h"
#include "sim/meter_behaviour.h"
#include "sim/simulated_archive.h"

namespace voz::sim {

struct ConcentratorConfig {
    zereda::Model model = zereda::Model::Zereda44102RC;
    // 255 answers every address.
    std::uint8_t deviceId = 1;
    // Six characters, as the device sends them.
    std::string version = "2.05RC";
    // Device clock minus the computer's clock.
    std::int64_t clockOffsetMs = 0;
    zereda::TSelfTestFlags selfTest{};
    Bytes ram = Bytes(65536, '\0');
    Bytes flash = Bytes(65536, '\0');
    // Bytes 0-1 hold the serial number the key byte comes from.
    Bytes eprom = Bytes(18432, '\0');
    std::string password{zereda::DefaultPassword};
    // Records 0..currentRecord of the archive are written.
    std::uint16_t currentRecord = 0;
    std::uint16_t recordCount = 4096;
    ArchiveOptions archive;
    // Answer every command with this status and no data.
    std::optional<std::uint8_t> forcedStatus;
    // The meter behind each transit channel (by channel code); the others echo every frame.
    std::map<std::uint8_t, std::shared_ptr<MeterBehaviour>> meters;
};

// The transit status byte when the meter behind the channel did not answer.
inline constexpr std::uint8_t TransitNoMeterAnswer = 0x01;

// The concentrator's side of the protocol: request bodies in, answer bodies out. It keeps the
// memories, the clock offset and the password state; the line, faults and timing are the
// server's.
class ConcentratorBehaviour {
  public:
    // Called after a write changed a memory.
    using MemoryWritten = std::function<void(zereda::MemoryKind, const Bytes& contents)>;

    explicit ConcentratorBehaviour(ConcentratorConfig config, MemoryWritten written = {});

    // The answer body (sender, device, status, data) to a request body (device, sender,
    // payload); none for requests it does not answer (other addresses, password frames).
    // `nowMs` is the computer's wall clock in milliseconds since 1970.
    std::optional<Bytes> answer(const Bytes& request, std::int64_t nowMs);

    const ConcentratorConfig& config() const { return config_; }
    std::uint16_t serialNumber() const;

  private:
    Bytes execute(std::uint8_t command, const Bytes& params, std::int64_t nowMs);
    Bytes memoryCommand(std::uint8_t command, const Bytes& params);
    Bytes transit(const Bytes& params);
    Bytes* memory(zereda::MemoryKind kind);
    bool isProtected(std::uint8_t command) const;
    // The archive of the configuration the non-volatile memory holds now.
    const SimulatedArchive& archive();
    Bytes recordBlock(std::uint8_t base, const Bytes& params);
    Bytes findRecord(std::uint8_t base, const Bytes& params);
    Bytes adapterValues(const Bytes& params);

    ConcentratorConfig config_;
    MemoryWritten written_;
    bool authorised_ = false;
    SimulatedArchive archive_;
    bool archiveStale_ = true;
};

// A 4410.2 whose non-volatile memory holds DemoArchiveConfiguration.
ConcentratorConfig DemoArchiveConcentrator();

// Local time of a wall-clock instant (ms since 1970) as a device date-time.
TDateTime LocalDateTime(std::int64_t epochMs);
std::int64_t EpochMsOfLocal(TDateTime time);

}  // namespace voz::sim
