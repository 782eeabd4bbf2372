#pragma once

#include <cstdint>
#include <string>

#include "devices/psc_requests.h"
#include "sim/meter_behaviour.h"

namespace voz::sim {

struct PscMeterConfig {
    std::uint16_t netNumber = psc::DefaultNetNumber;
    std::string password{psc::DefaultPassword};
    // The data of the answer to a read ("R") request.
    std::string reading = "00012345";
};

// A ПСЧ meter: it answers requests with its network number (or in the "@" form) and its
// password; "R" reads, every other command is answered "N" (not supported). Requests for other
// meters or with a wrong password go unanswered.
class PscMeter final : public MeterBehaviour {
  public:
    explicit PscMeter(PscMeterConfig config) : config_(std::move(config)) {}

    std::optional<Bytes> takeRequest(Bytes& buffer) override;
    std::optional<Bytes> answer(const Bytes& request) override;
    Bytes corrupt(Bytes frame) const override;

  private:
    PscMeterConfig config_;
};

}  // namespace voz::sim
