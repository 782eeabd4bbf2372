#include "sim/request_scanner.h"

#include "devices/zereda_requests.h"

namespace voz::sim {

namespace {

// Longest request worth waiting for; anything longer without an end is noise.
constexpr std::size_t MaxRequest = 4096;

}  // namespace

std::optional<RequestScanner::Request> RequestScanner::next() {
    // Try every frame start in order: noise may open a frame that never ends.
    for (std::size_t at = 0; at < buffer_.size(); ++at) {
        if (buffer_[at] == '/') {
            const auto lf = buffer_.find('\n', at);
            if (lf == Bytes::npos) continue;
            auto bodies =
                zereda::asciiFraming().open(std::string_view(buffer_).substr(at, lf + 1 - at));
            if (bodies.empty()) continue;
            buffer_.erase(0, lf + 1);
            return Request{std::move(bodies.front()), false};
        }
        if (buffer_[at] == 0x1B && at + 1 < buffer_.size() && buffer_[at + 1] == 0x01) {
            std::size_t end = 0;
            auto data = zereda::EscapedFraming::decodeAt(buffer_, at, &end);
            if (!data) continue;
            data->pop_back();
            buffer_.erase(0, end);
            return Request{std::move(*data), true};
        }
    }
    if (buffer_.size() > MaxRequest) buffer_.erase(0, buffer_.size() - MaxRequest);
    return std::nullopt;
}

}  // namespace voz::sim
