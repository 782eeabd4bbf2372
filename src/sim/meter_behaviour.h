#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace voz::sim {

// A meter's side of its protocol: it finds request frames in what arrives on its line and
// answers them. It keeps the meter's state; the line, faults and timing are its server's.
class MeterBehaviour {
  public:
    virtual ~MeterBehaviour() = default;

    // Takes the next complete request frame out of `buffer`, dropping noise before it; none
    // while no complete request is there.
    virtual std::optional<Bytes> takeRequest(Bytes& buffer) = 0;
    // The answer frame to a request frame; none for requests it does not answer.
    virtual std::optional<Bytes> answer(const Bytes& request) = 0;
    // The answer frame with its check broken.
    virtual Bytes corrupt(Bytes frame) const = 0;
};

// Answers every frame with the frame itself.
class EchoMeter final : public MeterBehaviour {
  public:
    std::optional<Bytes> takeRequest(Bytes& buffer) override;
    std::optional<Bytes> answer(const Bytes& request) override { return request; }
    Bytes corrupt(Bytes frame) const override;
};

// Flips the bits of the frame's last byte, where both meters keep their check.
Bytes FlipLastByte(Bytes frame);

}  // namespace voz::sim
