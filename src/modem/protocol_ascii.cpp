/*
 * Reassembles ASCII-hex answer frames one character at a time into RxData, and encodes payloads
 * into frames. PutByte works by the phase kept in RxState's low two bits: payload digits, then two
 * checksum digits, then CR LF. A '#' or '/' starts the frame again, and any unexpected character
 * resets it. Once the sum checks out, the checksum byte is removed and Held is set. Further input
 * is then ignored until TakeAnswer or Reset.
 */
#include "modem/protocol_ascii.h"

#include "base/bytes.h"

namespace voz {

namespace {

constexpr std::uint8_t CR = 0x0D;
constexpr std::uint8_t LF = 0x0A;

// The decoded frame (payload and checksum byte) never exceeds this many bytes.
constexpr std::size_t MaxDecoded = TProtocol_Ascii::MaxAnswerPayload + 1;

}  // namespace

std::uint8_t FrameSum(std::string_view bytes) {
    std::uint8_t sum = 0;
    for (char c : bytes) sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
    return sum;
}

std::string ByteToHex(std::uint8_t b) {
    const char c = static_cast<char>(b);
    return toHex({&c, 1});
}

void TProtocol_Ascii::PutString(std::string_view chunk) {
    for (char c : chunk) PutByte(static_cast<std::uint8_t>(c));
}

void TProtocol_Ascii::PutByte(std::uint8_t ch) {
    // While an answer is held, every byte is dropped, including a new frame start.
    if (RxState & rx::Held) return;
    if (ch == '#' || ch == '/') {
        RxData.clear();
        RxState = ch == '#' ? (rx::PhasePayload | rx::HashStart) : rx::PhasePayload;
        return;
    }
    switch (RxState & rx::PhaseMask) {
        case rx::PhasePayload:
            if (ch == '!') {
                // The '!' is accepted only when no half byte is pending and at least three payload
                // bytes have been decoded.
                if (!(RxState & rx::Pending) && RxData.size() >= MinPayload) {
                    RxState = (RxState & ~rx::PhaseMask) | rx::PhaseChecksum;
                } else {
                    Reset();
                }
                return;
            }
            putDigit(ch);
            return;
        case rx::PhaseChecksum:
            // The first checksum digit left Pending set; incrementing moves the phase from 2 to 3,
            // and putDigit then completes the byte.
            if (RxState & rx::Pending) ++RxState;  // second checksum digit: on to the line end
            putDigit(ch);
            return;
        case rx::PhaseLineEnd:
            putLineEnd(ch);
            return;
        default:
            Reset();
            return;
    }
}

void TProtocol_Ascii::putDigit(std::uint8_t ch) {
    // The size is checked before appending, so RxData can exceed MaxDecoded by one byte before the
    // next digit resets it.
    if (RxData.size() > MaxDecoded || ch < 0x30) {
        Reset();
        return;
    }
    // Only 0-9 and upper-case A-F pass: 'A' gives 17 and then 10. Lower-case 'a' gives 42, and ':'
    // through '@' give 3 to 9 after subtracting 7, so all of these reset.
    auto v = static_cast<std::uint8_t>(ch - 0x30);
    if (v >= 10) {
        v = static_cast<std::uint8_t>(v - 7);
        if (v < 10 || v >= 16) {
            Reset();
            return;
        }
    }
    // The first digit of a pair becomes the high nibble of a new byte, and the second is ORed in
    // as the low nibble.
    if (RxState & rx::Pending) {
        RxState &= ~rx::Pending;
        RxData.back() = static_cast<char>(static_cast<std::uint8_t>(RxData.back()) | v);
    } else {
        RxState |= rx::Pending;
        RxData += static_cast<char>(v << 4);
    }
}

void TProtocol_Ascii::putLineEnd(std::uint8_t ch) {
    // Here Pending means a CR has been seen.
    if (RxState & rx::Pending) {
        if (ch != LF) {
            Reset();
            return;
        }
        const std::string_view data = RxData;
        // The last decoded byte is the checksum: for a payload of FF FE 0A the sum is 0x107, which
        // is 07 as a byte.
        if (FrameSum(data.substr(0, data.size() - 1)) != static_cast<std::uint8_t>(data.back())) {
            Reset();
            return;
        }
        RxData.pop_back();
        // Clearing bits 0-2 drops the phase before Held is set.
        RxState = (RxState & 0xF8) | rx::Held;
        return;
    }
    if (ch == CR && RxData.size() >= MinPayload) {
        RxState |= rx::Pending;
    } else {
        Reset();
    }
}

void TProtocol_Ascii::Reset() {
    RxData.clear();
    RxState = 0;
}

Bytes TProtocol_Ascii::TakeAnswer() {
    if (!(RxState & rx::Held)) return {};
    Bytes answer = std::move(RxData);
    Reset();
    return answer;
}

// A payload of FF FE 0A becomes "/FFFE0A!07" followed by CR LF. Two characters per byte plus six
// framing characters is the size reserved.
Bytes TProtocol_Ascii::Encode(std::string_view payload) const {
    if (payload.size() < MinPayload) return {};
    Bytes frame;
    frame.reserve(payload.size() * 2 + 6);
    frame += '/';
    for (char c : payload) frame += ByteToHex(static_cast<std::uint8_t>(c));
    frame += '!';
    frame += ByteToHex(FrameSum(payload));
    frame += static_cast<char>(CR);
    frame += static_cast<char>(LF);
    return frame;
}

std::uint8_t TProtocol_Ascii::ResultCode() const {
    if (!(RxState & rx::Held) || RxData.size() < 3) return NoResult;
    const auto code = static_cast<std::uint8_t>(RxData[2]);
    return code <= 6 ? code : NoResult;
}

}  // namespace voz
