/*
 * Simulates a meter on a line whose requests carry no end mark. takeRequest finds a frame by its
 * valid trailing check, and answer decodes it and replies in the same check mode. The one state
 * kept across requests is whether the channel is open: the open and close commands set it, and
 * writes need it.
 */
#include "sim/set4tm_meter.h"

#include "base/checksums.h"
#include "devices/set4tm_requests.h"

namespace voz::sim {

namespace {

using namespace set4tm;

// Longest request worth waiting for; a buffer beyond it without a frame is noise.
constexpr std::size_t MaxRequest = 256;

enum Status : std::uint8_t {
    StatusOk = 0,
    StatusBadCommand = 1,
    StatusAccess = 3,
    StatusNotOpen = 5
};

// The check mode of a whole frame, if either fits (the CRC first: it is the stronger).
std::optional<std::uint8_t> checkModeOf(std::string_view frame) {
    for (std::uint8_t mode : {CrcCheck, BinCheck}) {
        const std::size_t check = CheckSize(mode);
        // A frame must hold at least two bytes, the address and the command, ahead of its check.
        if (frame.size() >= 2 + check && CheckValid(frame, frame.size() + 1 - check, mode))
            return mode;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> Set4tmMeter::takeRequest(Bytes& buffer) {
    // Requests have no end mark: the frame is what ends in a valid check.
    for (std::size_t at = buffer.find(static_cast<char>(config_.address)); at != Bytes::npos;
         at = buffer.find(static_cast<char>(config_.address), at + 1)) {
        // Each occurrence of the address byte is tried as a frame start, because noise or data may
        // contain that byte. A match takes the rest of the buffer and discards everything,
        // including the bytes before it.
        if (checkModeOf(std::string_view(buffer).substr(at))) {
            Bytes frame = buffer.substr(at);
            buffer.clear();
            return frame;
        }
    }
    if (buffer.size() > MaxRequest) buffer.erase(0, buffer.size() - MaxRequest);
    return std::nullopt;
}

Bytes Set4tmMeter::reply(std::uint8_t mode, const Bytes& data) const {
    return Frame(config_.address, data, mode);
}

std::optional<Bytes> Set4tmMeter::answer(const Bytes& request) {
    const auto mode = checkModeOf(request);
    if (!mode || byteAt(request, 0) != config_.address) return std::nullopt;
    const Bytes payload = request.substr(1, request.size() - 1 - CheckSize(*mode));
    auto status = [&](std::uint8_t s) { return reply(*mode, Bytes(1, static_cast<char>(s))); };
    switch (byteAt(payload, 0)) {
        case TestChannel:
            return status(StatusOk);
        case OpenChannel:
            // The channel opens only for an eight-byte payload whose bytes from the third on equal
            // the password. Any other open request leaves it closed, even if it was open before.
            channelOpen_ = payload.size() == 8 && payload.substr(2) == config_.password;
            return status(channelOpen_ ? StatusOk : StatusAccess);
        case CloseChannel:
            channelOpen_ = false;
            return status(StatusOk);
        case WriteParameters: {
            // Example: with pendingAnswers 2 the reply is two pending-status frames followed by
            // the final status, all concatenated into one answer.
            const Bytes done = status(channelOpen_ ? StatusOk : StatusNotOpen);
            Bytes frames;
            for (std::uint32_t i = 0; i < config_.pendingAnswers; ++i)
                frames += status(StatusPending);
            return frames + done;
        }
        case ReadParameters:
            // Only parameter 00 with no further bytes is known; any other read is an invalid
            // command.
            if (payload.size() == 2 && payload[1] == 0) return reply(*mode, config_.serialNumber);
            return status(StatusBadCommand);
        default:
            return status(StatusBadCommand);
    }
}

}  // namespace voz::sim
