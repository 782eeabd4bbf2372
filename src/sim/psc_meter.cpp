#include "sim/psc_meter.h"

#include "sim/answer_faults.h"

namespace voz::sim {

namespace {

// Longest request line worth waiting for.
constexpr std::size_t MaxRequest = 256;
constexpr char Read = 'R';

}  // namespace

std::optional<Bytes> PscMeter::takeRequest(Bytes& buffer) {
    const std::size_t cr = buffer.find(psc::CR);
    if (cr == Bytes::npos) {
        if (buffer.size() > MaxRequest) buffer.erase(0, buffer.size() - MaxRequest);
        return std::nullopt;
    }
    Bytes line = buffer.substr(0, cr + 1);
    buffer.erase(0, cr + 1);
    return line;
}

std::optional<Bytes> PscMeter::answer(const Bytes& request) {
    // Noise before the request's start character belongs to no request.
    const std::size_t start = request.find_first_of("#@");
    if (start == Bytes::npos) return std::nullopt;
    const auto parsed = psc::ParseRequest(std::string_view(request).substr(start));
    if (!parsed) return std::nullopt;
    if (parsed->netNumber && *parsed->netNumber != config_.netNumber % 1000) return std::nullopt;
    const std::string password =
        config_.password.substr(0, parsed->atForm ? psc::MaxPassword - 1 : psc::MaxPassword);
    if (parsed->text.compare(0, password.size(), password) != 0) return std::nullopt;
    const std::string payload = parsed->text.substr(password.size());
    if (payload == std::string(1, Read))
        return psc::Answer(config_.netNumber, Read, config_.reading);
    return psc::Answer(config_.netNumber, payload.empty() ? '?' : payload[0],
                       std::string(1, psc::NotSupported));
}

Bytes PscMeter::corrupt(Bytes frame) const {
    // The sum's first character sits three bytes from the end, as in the concentrator's frames.
    return AnswerFaults::corrupt(std::move(frame));
}

}  // namespace voz::sim
