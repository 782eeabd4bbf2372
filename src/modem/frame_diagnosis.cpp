/*
 * Feeds a text to a fresh ASCII codec one byte at a time and watches its receive state. At the
 * first byte that leaves the codec holding an answer, the payload and result code are returned.
 * Whenever the state falls back to idle from inside a frame, dropReason turns the state and data
 * from just before that byte into a message, so the last drop wins. A text with no answer reports
 * either an unfinished frame or the lack of any frame start.
 */
#include "modem/frame_diagnosis.h"

#include "modem/protocol_ascii.h"

namespace voz {

namespace {

std::string describeChar(std::uint8_t ch) {
    if (ch == '\r') return "CR";
    if (ch == '\n') return "LF";
    if (ch >= 0x20 && ch < 0x7F) return std::string("'") + static_cast<char>(ch) + "'";
    return "byte 0x" + ByteToHex(ch);
}

// Why the codec dropped its open frame on `ch`, judged from its state just before.
std::string dropReason(std::uint8_t state, const Bytes& data, std::uint8_t ch, std::size_t pos) {
    const std::string at = " at offset " + std::to_string(pos);
    // In the payload, Pending marks half of a hex pair already read; after the checksum, it marks
    // a CR already seen.
    const bool pending = state & rx::Pending;
    switch (state & rx::PhaseMask) {
        case rx::PhasePayload:
            if (ch == '!') {
                if (pending) return "'!' in the middle of a byte" + at;
                return "too short: " + std::to_string(data.size()) +
                       " payload byte(s), at least 3 needed";
            }
            // A payload character other than '!' goes through the same length and digit checks as
            // a checksum character.
            [[fallthrough]];
        case rx::PhaseChecksum:
            if (data.size() > TProtocol_Ascii::MaxAnswerPayload + 1)
                return "longer than " + std::to_string(TProtocol_Ascii::MaxAnswerPayload) +
                       " payload bytes";
            if (ch == '\r' || ch == '\n')
                return (state & rx::PhaseMask) == rx::PhasePayload
                           ? "incomplete: the line ends before '!' and the checksum"
                           : "incomplete: the checksum needs two digits";
            return "bad digit " + describeChar(ch) + at + " (upper-case hex expected)";
        default:
            if (!pending) return "expected CR after the checksum, got " + describeChar(ch) + at;
            if (ch != '\n') return "CR not followed by LF" + at;
            {
                // The last data byte is the received checksum; the bytes before it are the payload
                // it should sum.
                const std::string_view payload = std::string_view(data).substr(0, data.size() - 1);
                return "checksum mismatch: frame says " +
                       ByteToHex(static_cast<std::uint8_t>(data.back())) + ", payload sums to " +
                       ByteToHex(FrameSum(payload));
            }
    }
}

}  // namespace

FrameDiagnosis diagnoseFrame(std::string_view text) {
    TProtocol_Ascii codec;
    FrameDiagnosis result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<std::uint8_t>(text[i]);
        const std::uint8_t before = codec.RxState;
        // Taken before PutByte, so that the reason sees the frame as it stood before the byte that
        // ended it.
        const Bytes data = codec.RxData;
        codec.PutByte(ch);
        if (codec.RxState & rx::Held) {
            result.resultCode = codec.ResultCode();
            result.answer = codec.TakeAnswer();
            result.fault.clear();
            return result;
        }
        if (codec.RxState == rx::PhaseIdle && (before & rx::PhaseMask) != rx::PhaseIdle)
            result.fault = dropReason(before, data, ch, i);
    }
    if (codec.RxState != rx::PhaseIdle)
        result.fault = "incomplete: the text ends inside a frame";
    else if (result.fault.empty())
        result.fault = "no frame start ('/' or '#')";
    return result;
}

}  // namespace voz
