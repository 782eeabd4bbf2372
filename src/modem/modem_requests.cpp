/*
 * Builds the radio modem's request payloads and matches answers to them. Configuration requests
 * begin FF FE, the command and 01, with any arguments after. Route requests begin FF 00 or the
 * route byte, then 00 and the command. parseAnswer splits an answer payload, answers checks it
 * against the request, and answerTo builds the answer a given request gets.
 */
#include "modem/modem_requests.h"

namespace voz::modem {
namespace {

char byte(std::uint8_t value) {
    return static_cast<char>(value);
}

Bytes configRequest(Command command) {
    return {byte(ConfigPrefix0), byte(ConfigPrefix1), byte(static_cast<std::uint8_t>(command)),
            byte(Version1)};
}

// The address goes low byte first, then the count as one byte: address 0x0123 with count 16
// appends 23 01 10.
Bytes addressed(Command command, std::uint16_t address, std::size_t count) {
    Bytes request = configRequest(command);
    request += byte(address & 0xFF);
    request += byte(address >> 8);
    request += byte(static_cast<std::uint8_t>(count));
    return request;
}

}  // namespace

Bytes identifyRequest() {
    return configRequest(Command::Identify);
}

Bytes readRequest(std::uint16_t address, std::uint8_t count) {
    return addressed(Command::Read, address, count);
}

Bytes writeRequest(std::uint16_t address, std::string_view data) {
    return addressed(Command::Write, address, data.size()) + Bytes(data);
}

Bytes resetRequest() {
    return configRequest(Command::Reset);
}

Bytes relayedRequest(std::string_view inner) {
    return configRequest(Command::Relay) + Bytes(inner);
}

Bytes searchModeRequest() {
    return {byte(0xFF), byte(RouteMarker), byte(static_cast<std::uint8_t>(Command::SearchMode))};
}

// After FF 00 8A 01 come two zero bytes, then the address count in one byte, then the addresses
// themselves.
Bytes setPathRequest(std::string_view addresses) {
    Bytes request{byte(0xFF),
                  byte(RouteMarker),
                  byte(static_cast<std::uint8_t>(Command::SetPath)),
                  byte(Version1),
                  '\0',
                  '\0',
                  byte(static_cast<std::uint8_t>(addresses.size()))};
    return request + Bytes(addresses);
}

Bytes openChannelRequest(std::uint8_t route) {
    return {byte(route), byte(RouteMarker), byte(static_cast<std::uint8_t>(Command::OpenChannel)),
            byte(Version1)};
}

// Three bytes give an answer with no command and empty data. Four bytes set the command, and data
// holds whatever follows byte 3.
std::optional<Answer> parseAnswer(std::string_view payload) {
    if (payload.size() < 3) return std::nullopt;
    Answer answer{byteAt(payload, 0), byteAt(payload, 1), byteAt(payload, 2), std::nullopt, {}};
    if (payload.size() >= AnswerHeaderSize) {
        answer.command = byteAt(payload, 3);
        answer.data = Bytes(payload.substr(AnswerHeaderSize));
    }
    return answer;
}

// Expects a request of at least three bytes, because it indexes them without a check; the
// request's command moves from byte 2 to byte 3.
Bytes answerTo(std::string_view request, std::uint8_t result, std::string_view data) {
    return Bytes{request[0], request[1], byte(result), request[2]} + Bytes(data);
}

Bytes answerTo(std::string_view request, Result result, std::string_view data) {
    return answerTo(request, static_cast<std::uint8_t>(result), data);
}

// A three-byte answer has no command, so it matches any request that has the same first two bytes.
bool answers(const Answer& answer, std::string_view request) {
    if (request.size() < 3) return false;
    if (answer.prefix0 != byteAt(request, 0) || answer.prefix1 != byteAt(request, 1)) return false;
    return !answer.command || *answer.command == byteAt(request, 2);
}

}  // namespace voz::modem
