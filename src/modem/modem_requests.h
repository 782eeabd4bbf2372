#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace voz::modem {

// Command bytes of the radio modem. Each request carries its command in byte 2, and each
// answer echoes it in byte 3.
enum class Command : std::uint8_t {
    Identify = 0x0A,
    Read = 0x0B,
    Write = 0x0C,
    Reset = 0x13,
    SearchMode = 0x86,
    SetPath = 0x8A,
    OpenChannel = 0xBE,
    Relay = 0xBF,
};

// Result codes of an answer (byte 2).
enum class Result : std::uint8_t {
    Ok = 0,
    BadCommand = 1,
    BadParameter = 2,
    CannotExecute = 3,
};

inline constexpr std::uint8_t ConfigPrefix0 = 0xFF;
inline constexpr std::uint8_t ConfigPrefix1 = 0xFE;  // requests to the configuration functions
inline constexpr std::uint8_t RouteMarker = 0x00;    // byte 1 of route requests
inline constexpr std::uint8_t Version1 = 0x01;       // byte 3 of configuration requests

inline constexpr std::size_t AnswerHeaderSize = 4;  // request bytes 0-1, result, command
inline constexpr std::size_t MaxReadChunk = 32;
inline constexpr std::size_t MaxWriteChunk = 16;
inline constexpr std::size_t MaxAnswerPayload = 256;
inline constexpr std::size_t VersionLength = 6;
// A path request counts its addresses in one byte, and the modem keeps 253 relays at most.
inline constexpr std::size_t MaxPathAddresses = 255;

// ---- Request payloads (before framing)

// FF FE + command + 01 + arguments.
Bytes identifyRequest();
Bytes readRequest(std::uint16_t address, std::uint8_t count);
// At most MaxWriteChunk data bytes.
Bytes writeRequest(std::uint16_t address, std::string_view data);
Bytes resetRequest();
// The local modem relays the inner configuration request to the modem at the path's end.
Bytes relayedRequest(std::string_view inner);
Bytes searchModeRequest();
// Own address, relays and destination, in that order.
Bytes setPathRequest(std::string_view addresses);
Bytes openChannelRequest(std::uint8_t route);

// ---- Answers

struct Answer {
    std::uint8_t prefix0 = 0;
    std::uint8_t prefix1 = 0;
    std::uint8_t result = 0;
    std::optional<std::uint8_t> command;  // absent in a three-byte answer
    Bytes data;                           // from byte 4
};

// An answer payload split into its parts; nullopt when it is shorter than three bytes.
std::optional<Answer> parseAnswer(std::string_view payload);

// The answer that a request payload gets: the request's first two bytes, the result, its
// command, then data. The simulated modem answers with it.
Bytes answerTo(std::string_view request, Result result, std::string_view data = {});
Bytes answerTo(std::string_view request, std::uint8_t result, std::string_view data = {});

// Whether an answer belongs to that request: the same first two bytes and, where the
// answer has one, the same command.
bool answers(const Answer& answer, std::string_view request);

}  // namespace voz::modem
