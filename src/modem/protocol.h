#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace voz {

// Receive state bits of `TProtocol::RxState`.
namespace rx {
inline constexpr std::uint8_t PhaseMask = 0x03;  // 0 idle, 1 payload, 2 checksum, 3 line end
inline constexpr std::uint8_t PhaseIdle = 0;
inline constexpr std::uint8_t PhasePayload = 1;
inline constexpr std::uint8_t PhaseChecksum = 2;
inline constexpr std::uint8_t PhaseLineEnd = 3;
inline constexpr std::uint8_t HashStart = 0x20;  // frame opened with '#' instead of '/'
inline constexpr std::uint8_t Pending = 0x40;    // half byte stored; in the line end: CR seen
inline constexpr std::uint8_t Held = 0x80;       // a complete, verified answer is held
}  // namespace rx

// A modem frame codec: encodes outgoing payloads and reassembles one answer at a time from
// whatever chunks the line delivers. Not thread-safe: the owner serialises all calls.
class TProtocol {
  public:
    virtual ~TProtocol() = default;

    // Feeds every byte of the chunk, in order, to PutByte.
    virtual void PutString(std::string_view chunk) = 0;
    // Advances the receive state machine by one character.
    virtual void PutByte(std::uint8_t ch) = 0;
    // Drops any partial or held frame.
    virtual void Reset() = 0;
    // The held answer's payload (then the codec is reset), or empty when none is held.
    virtual Bytes TakeAnswer() = 0;
    // The line frame for a payload; empty when the payload is too short to send.
    virtual Bytes Encode(std::string_view payload) const = 0;

    std::uint8_t RxState = 0;
    Bytes RxData;  // bytes decoded so far; once held, the answer payload without its checksum
};

}  // namespace voz
