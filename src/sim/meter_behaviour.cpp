/*
 * EchoMeter takes whatever is buffered as one request frame, which leaves the buffer empty, and
 * corrupts answers by inverting every bit of their last byte.
 */
#include "sim/meter_behaviour.h"

#include <utility>

namespace voz::sim {

std::optional<Bytes> EchoMeter::takeRequest(Bytes& buffer) {
    if (buffer.empty()) return std::nullopt;
    return std::exchange(buffer, Bytes());
}

Bytes EchoMeter::corrupt(Bytes frame) const {
    return FlipLastByte(std::move(frame));
}

Bytes FlipLastByte(Bytes frame) {
    if (!frame.empty()) frame.back() = static_cast<char>(~frame.back());
    return frame;
}

}  // namespace voz::sim
