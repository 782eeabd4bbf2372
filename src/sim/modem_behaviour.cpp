#include "sim/modem_behaviour.h"

#include <stdexcept>

namespace voz::sim {

namespace {

constexpr std::uint8_t Ok = 0;
constexpr std::uint8_t BadCommand = 1;
constexpr std::uint8_t BadParameter = 2;
constexpr std::uint8_t CannotExecute = 3;

constexpr std::uint8_t CmdIdentify = 0x0A;
constexpr std::uint8_t CmdRead = 0x0B;
constexpr std::uint8_t CmdWrite = 0x0C;
constexpr std::uint8_t CmdReset = 0x13;
constexpr std::uint8_t CmdRelay = 0xBF;
constexpr std::uint8_t CmdSearchMode = 0x86;
constexpr std::uint8_t CmdSetPath = 0x8A;
constexpr std::uint8_t CmdOpenChannel = 0xBE;

constexpr std::size_t HeaderSize = 4;
constexpr std::size_t MaxAnswerData = 256 - HeaderSize;  // an answer frame holds 256 bytes
constexpr std::size_t MaxWriteChunk = 16;

Bytes header(const Bytes& request, std::uint8_t code) {
    return {request[0], request[1], static_cast<char>(code), request[2]};
}

std::vector<Reply> one(Bytes payload, std::uint32_t delayMs = 0) {
    return {Reply{std::move(payload), delayMs}};
}

bool isConfigRequest(const Bytes& r) {
    return byteAt(r, 0) == 0xFF && byteAt(r, 1) == 0xFE;
}

bool isRouteRequest(const Bytes& r, std::uint8_t command) {
    return byteAt(r, 0) == 0xFF && byteAt(r, 1) == 0x00 && byteAt(r, 2) == command;
}

}  // namespace

ModemBehaviour::ModemBehaviour(ModemConfig config) : config_(std::move(config)) {
    if (config_.image.size() > config_.memorySize)
        throw std::invalid_argument("the image is larger than the modem's memory");
}

const Bytes& ModemBehaviour::memory(std::uint8_t address) {
    return nodeMemory(address);
}

Bytes& ModemBehaviour::nodeMemory(std::uint8_t address) {
    auto [it, created] = memories_.try_emplace(address);
    if (created) {
        it->second = config_.image;
        it->second.resize(config_.memorySize, '\xFF');
    }
    return it->second;
}

std::vector<Reply> ModemBehaviour::answer(const Bytes& request) {
    if (request.size() < 3) return {};  // no frame carries fewer bytes
    if (config_.refuseCode) return one(header(request, *config_.refuseCode));
    if (isConfigRequest(request)) {
        if (byteAt(request, 2) == CmdRelay) return relay(request);
        // In search mode the modem does nothing else until it is reset.
        if (searchMode_ && byteAt(request, 2) != CmdReset)
            return one(header(request, CannotExecute));
        return one(configAnswer(config_.address, request));
    }
    if (byteAt(request, 1) == 0x00 && byteAt(request, 2) == CmdOpenChannel)
        return openChannel(request);
    if (isRouteRequest(request, CmdSearchMode)) {
        if (request.size() != 3) return one(header(request, BadParameter));
        searchMode_ = true;
        return one(header(request, Ok));
    }
    if (isRouteRequest(request, CmdSetPath)) return setPath(request);
    return one(header(request, BadCommand));
}

Bytes ModemBehaviour::configAnswer(std::uint8_t node, const Bytes& request) {
    const std::uint8_t command = byteAt(request, 2);
    if (command != CmdIdentify && command != CmdRead && command != CmdWrite && command != CmdReset)
        return header(request, BadCommand);
    if (request.size() < 4 || byteAt(request, 3) != 0x01) return header(request, BadParameter);

    switch (command) {
        case CmdIdentify:
            if (request.size() != 4) return header(request, BadParameter);
            return header(request, Ok) + config_.version.substr(0, MaxAnswerData);
        case CmdReset:
            if (request.size() != 4) return header(request, BadParameter);
            if (node == config_.address) {
                searchMode_ = false;
                path_.clear();
            }
            return header(request, Ok);
        default:
            break;
    }
    if (request.size() < 7) return header(request, BadParameter);
    const std::size_t address = byteAt(request, 4) | std::size_t{byteAt(request, 5)} << 8;
    const std::size_t count = byteAt(request, 6);
    if (address + count > config_.memorySize) return header(request, BadParameter);
    if (command == CmdRead) {
        if (request.size() != 7 || count > MaxAnswerData) return header(request, BadParameter);
        return header(request, Ok) + nodeMemory(node).substr(address, count);
    }
    if (request.size() != 7 + count || count > MaxWriteChunk) return header(request, BadParameter);
    nodeMemory(node).replace(address, count, request, 7, count);
    return header(request, Ok);
}

std::vector<Reply> ModemBehaviour::relay(const Bytes& request) {
    if (searchMode_) return one(header(request, CannotExecute));
    if (request.size() < 7 || byteAt(request, 3) != 0x01 || byteAt(request, 4) != 0xFF ||
        byteAt(request, 5) != 0xFE)
        return one(header(request, BadParameter));
    if (path_.empty()) return one(header(request, CannotExecute));

    std::vector<Reply> replies = one(header(request, Ok));  // taken for relaying
    const PathOutcome outcome = tracePath(config_.neighbours, path_);
    if (outcome.kind == PathOutcome::Kind::Answered)
        replies.push_back({configAnswer(path_.back(), request.substr(4)), outcome.ms});
    return replies;
}

std::vector<Reply> ModemBehaviour::openPath(const Bytes& request, std::vector<std::uint8_t> path) {
    path_.clear();
    const PathOutcome outcome = tracePath(config_.neighbours, path);
    switch (outcome.kind) {
        case PathOutcome::Kind::Answered:
            path_ = std::move(path);
            return one(header(request, Ok), outcome.ms);
        case PathOutcome::Kind::Unreachable:
            return one(header(request, CannotExecute), outcome.ms);
        case PathOutcome::Kind::Silent:
            break;
    }
    return {};
}

std::vector<Reply> ModemBehaviour::setPath(const Bytes& request) {
    // FF 00 8A 01 00 00 N, then N addresses: own, relays, destination.
    if (request.size() < 7 || byteAt(request, 3) != 0x01 || byteAt(request, 4) != 0x00 ||
        byteAt(request, 5) != 0x00)
        return one(header(request, BadParameter));
    const std::size_t n = byteAt(request, 6);
    if (n < 2 || request.size() != 7 + n || byteAt(request, 7) != config_.address)
        return one(header(request, BadParameter));
    return openPath(request, std::vector<std::uint8_t>(request.begin() + 7, request.end()));
}

std::vector<Reply> ModemBehaviour::openChannel(const Bytes& request) {
    // Route number, 00, BE, 01.
    if (searchMode_) return one(header(request, CannotExecute));
    if (request.size() != 4 || byteAt(request, 3) != 0x01)
        return one(header(request, BadParameter));
    const auto route = config_.storedRoutes.find(byteAt(request, 0));
    if (route == config_.storedRoutes.end() || route->second.empty())
        return one(header(request, BadParameter));
    std::vector<std::uint8_t> path{config_.address};
    path.insert(path.end(), route->second.begin(), route->second.end());
    return openPath(request, std::move(path));
}

}  // namespace voz::sim
