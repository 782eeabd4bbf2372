#pragma once

#include <cstdint>
#include <string>

#include "sim/meter_behaviour.h"

namespace voz::sim {

struct Set4tmMeterConfig {
    std::uint8_t address = 1;
    // The six characters that open the channel (request 01: level, then the password).
    std::string password = "000000";
    // The answer to reading parameter 00 (request 08 00): the serial number.
    Bytes serialNumber = Bytes("\x12\x34\x56\x78", 4);
    // Write requests first answered "not ready yet" (status 08) this many times each.
    std::uint32_t pendingAnswers = 0;
};

// A СЭТ-4ТМ meter: it answers requests to its address in the check mode they came in.
// Test (00) answers status 0; open (01) checks the password; close (02); write (03) needs an
// open channel; read (08) knows parameter 00; anything else is an invalid command.
class Set4tmMeter final : public MeterBehaviour {
  public:
    explicit Set4tmMeter(Set4tmMeterConfig config) : config_(std::move(config)) {}

    std::optional<Bytes> takeRequest(Bytes& buffer) override;
    std::optional<Bytes> answer(const Bytes& request) override;
    Bytes corrupt(Bytes frame) const override { return FlipLastByte(std::move(frame)); }

  private:
    Bytes reply(std::uint8_t mode, const Bytes& data) const;

    Set4tmMeterConfig config_;
    bool channelOpen_ = false;
};

}  // namespace voz::sim
