/*
 * Answers radio modem request payloads. answer() dispatches on the first three bytes to
 * configuration commands, relaying, channel opening, search mode and path setting, and each of
 * these yields zero or more timed replies. Configuration commands read and write one memory per
 * radio address, created on first use from the image padded with FF. A path from SetPath or
 * OpenChannel is traced through the neighbour topology and kept only when it answers. Relay then
 * sends a configuration request to the path's last address, and Reset at the own address clears
 * search mode and the path.
 */
#include "sim/modem_behaviour.h"

#include <stdexcept>

#include "modem/modem_requests.h"

namespace voz::sim {

namespace {

using modem::Command;
using modem::Result;

constexpr std::uint8_t code(Command command) {
    return static_cast<std::uint8_t>(command);
}

// Room for data in one answer payload once the answer header is counted.
constexpr std::size_t MaxAnswerData = modem::MaxAnswerPayload - modem::AnswerHeaderSize;

Bytes header(const Bytes& request, Result result) {
    return modem::answerTo(request, result);
}

std::vector<Reply> one(Bytes payload, std::uint32_t delayMs = 0) {
    return {Reply{std::move(payload), delayMs}};
}

bool isConfigRequest(const Bytes& r) {
    return byteAt(r, 0) == modem::ConfigPrefix0 && byteAt(r, 1) == modem::ConfigPrefix1;
}

bool isRouteRequest(const Bytes& r, Command command) {
    return byteAt(r, 0) == 0xFF && byteAt(r, 1) == modem::RouteMarker &&
           byteAt(r, 2) == code(command);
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
    // A memory is created only on first use: the image followed by FF up to memorySize. For
    // example, a 10-byte image in 65536 bytes leaves 65526 bytes of FF. The constructor ensures
    // the image fits.
    auto [it, created] = memories_.try_emplace(address);
    if (created) {
        it->second = config_.image;
        it->second.resize(config_.memorySize, '\xFF');
    }
    return it->second;
}

std::vector<Reply> ModemBehaviour::answer(const Bytes& request) {
    if (request.size() < 3) return {};  // no frame carries fewer bytes
    // refuseCode is checked before any parsing, so it overrides every other outcome, search mode
    // included.
    if (config_.refuseCode) return one(modem::answerTo(request, *config_.refuseCode));
    if (isConfigRequest(request)) {
        // Relay is routed before the search-mode check, but relay() refuses in search mode itself.
        if (byteAt(request, 2) == code(Command::Relay)) return relay(request);
        // In search mode the modem does nothing else until it is reset.
        if (searchMode_ && byteAt(request, 2) != code(Command::Reset))
            return one(header(request, Result::CannotExecute));
        return one(configAnswer(config_.address, request));
    }
    // An OpenChannel frame carries the route number in byte 0 instead of a prefix.
    if (byteAt(request, 1) == 0x00 && byteAt(request, 2) == code(Command::OpenChannel))
        return openChannel(request);
    if (isRouteRequest(request, Command::SearchMode)) {
        // SearchMode takes no bytes beyond the three-byte command.
        if (request.size() != 3) return one(header(request, Result::BadParameter));
        searchMode_ = true;
        return one(header(request, Result::Ok));
    }
    if (isRouteRequest(request, Command::SetPath)) return setPath(request);
    return one(header(request, Result::BadCommand));
}

Bytes ModemBehaviour::configAnswer(std::uint8_t node, const Bytes& request) {
    const std::uint8_t command = byteAt(request, 2);
    // Any other configuration command gets BadCommand before its version byte is looked at.
    if (command != code(Command::Identify) && command != code(Command::Read) &&
        command != code(Command::Write) && command != code(Command::Reset))
        return header(request, Result::BadCommand);
    if (request.size() < 4 || byteAt(request, 3) != modem::Version1)
        return header(request, Result::BadParameter);

    switch (command) {
        case code(Command::Identify):
            if (request.size() != 4) return header(request, Result::BadParameter);
            return header(request, Result::Ok) + config_.version.substr(0, MaxAnswerData);
        case code(Command::Reset):
            if (request.size() != 4) return header(request, Result::BadParameter);
            // Only a local reset clears state; a reset relayed to another address just answers Ok.
            if (node == config_.address) {
                searchMode_ = false;
                path_.clear();
            }
            return header(request, Result::Ok);
        default:
            break;
    }
    // For Read and Write, bytes 4-5 are a little-endian address and byte 6 a count. For example,
    // 34 12 05 means 5 bytes at 0x1234.
    if (request.size() < 7) return header(request, Result::BadParameter);
    const std::size_t address = byteAt(request, 4) | std::size_t{byteAt(request, 5)} << 8;
    const std::size_t count = byteAt(request, 6);
    // A range that ends exactly at memorySize is accepted.
    if (address + count > config_.memorySize) return header(request, Result::BadParameter);
    if (command == code(Command::Read)) {
        if (request.size() != 7 || count > MaxAnswerData)
            return header(request, Result::BadParameter);
        return header(request, Result::Ok) + nodeMemory(node).substr(address, count);
    }
    // A write must carry exactly count bytes after the 7-byte head.
    if (request.size() != 7 + count || count > modem::MaxWriteChunk)
        return header(request, Result::BadParameter);
    // Copies the count data bytes, starting at request byte 7, over the memory at address.
    nodeMemory(node).replace(address, count, request, 7, count);
    return header(request, Result::Ok);
}

std::vector<Reply> ModemBehaviour::relay(const Bytes& request) {
    if (searchMode_) return one(header(request, Result::CannotExecute));
    // Bytes from 4 on form the configuration request for the far modem, and it must begin FF FE.
    if (request.size() < 7 || byteAt(request, 3) != modem::Version1 || byteAt(request, 4) != 0xFF ||
        byteAt(request, 5) != 0xFE)
        return one(header(request, Result::BadParameter));
    if (path_.empty()) return one(header(request, Result::CannotExecute));

    // The Ok goes out at once, and the far answer follows after the path's round trip. A silent or
    // unreachable path leaves only the Ok.
    std::vector<Reply> replies = one(header(request, Result::Ok));  // taken for relaying
    const PathOutcome outcome = tracePath(config_.neighbours, path_);
    if (outcome.kind == PathOutcome::Kind::Answered)
        replies.push_back({configAnswer(path_.back(), request.substr(4)), outcome.ms});
    return replies;
}

std::vector<Reply> ModemBehaviour::openPath(const Bytes& request, std::vector<std::uint8_t> path) {
    // The old path is cleared first, so a failed attempt leaves no path set.
    path_.clear();
    const PathOutcome outcome = tracePath(config_.neighbours, path);
    switch (outcome.kind) {
        case PathOutcome::Kind::Answered:
            path_ = std::move(path);
            return one(header(request, Result::Ok), outcome.ms);
        case PathOutcome::Kind::Unreachable:
            return one(header(request, Result::CannotExecute), outcome.ms);
        case PathOutcome::Kind::Silent:
            break;
    }
    // A silent path sends nothing back, so the caller gets no reply.
    return {};
}

std::vector<Reply> ModemBehaviour::setPath(const Bytes& request) {
    // FF 00 8A 01 00 00 N, then N addresses: own, relays, destination.
    if (request.size() < 7 || byteAt(request, 3) != modem::Version1 || byteAt(request, 4) != 0x00 ||
        byteAt(request, 5) != 0x00)
        return one(header(request, Result::BadParameter));
    const std::size_t n = byteAt(request, 6);
    // At least the own address and a destination are needed, and the own address must come first.
    if (n < 2 || request.size() != 7 + n || byteAt(request, 7) != config_.address)
        return one(header(request, Result::BadParameter));
    return openPath(request, std::vector<std::uint8_t>(request.begin() + 7, request.end()));
}

std::vector<Reply> ModemBehaviour::openChannel(const Bytes& request) {
    // Route number, 00, BE, 01.
    if (searchMode_) return one(header(request, Result::CannotExecute));
    if (request.size() != 4 || byteAt(request, 3) != modem::Version1)
        return one(header(request, Result::BadParameter));
    // The stored route lists relays and target, and the own address is put in front of it.
    const auto route = config_.storedRoutes.find(byteAt(request, 0));
    if (route == config_.storedRoutes.end() || route->second.empty())
        return one(header(request, Result::BadParameter));
    std::vector<std::uint8_t> path{config_.address};
    path.insert(path.end(), route->second.begin(), route->second.end());
    return openPath(request, std::move(path));
}

}  // namespace voz::sim
