#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "devices/result_code.h"

// The СЭТ-4ТМ byte protocol, shared by the meter device, the simulated meter and the tests:
// a frame is the meter's address, the payload and a check (one byte, or CRC-16 low byte
// first); the answer's second byte carries the status of a write request.
namespace voz::set4tm {

enum CheckMode : std::uint8_t { BinCheck = 0, CrcCheck = 1 };

// Request codes (the payload's first byte) the tools and the simulated meter know by name.
enum Request : std::uint8_t {
    TestChannel = 0x00,
    OpenChannel = 0x01,
    CloseChannel = 0x02,
    WriteParameters = 0x03,
    ReadParameters = 0x08,
};

// Bytes the check takes: 1, or 2 with the CRC.
std::size_t CheckSize(std::uint8_t checkMode);

// Address, payload, check over both.
Bytes Frame(std::uint8_t address, std::string_view payload, std::uint8_t checkMode);

// Whether the first `answerLength` bytes of `frame` (the check counted as one byte) end in a
// valid check; with the CRC the frame is one byte longer. False when `frame` is shorter.
bool CheckValid(std::string_view frame, std::size_t answerLength, std::uint8_t checkMode);

// The low bits of a write answer's status byte: 0 is success, 1..7 the meter's errors.
inline constexpr std::uint8_t StatusMask = 0x07;
// Set while the meter has not finished the request; the answer then leaves it waiting.
inline constexpr std::uint8_t StatusPending = 0x08;
// The communicator's "the meter did not answer" marks the low four bits.
inline constexpr std::uint8_t GsmNoMeter = 0x0F;

// The result of a write answer's status byte, by its low three bits.
const TResultCode& StatusResult(std::uint8_t status);
inline const TResultCode GsmNoAnswer{3, "Нет ответа счетчика через коммуникатор GSM"};

// What the answer at the start of a receive buffer says about the request it answers.
struct AnswerExpectation {
    // The request frame as sent: its address and request code are what the answer must fit.
    std::string_view request;
    // The answer's length counting the address and a one-byte check.
    std::size_t answerLength = 0;
    std::uint8_t checkMode = BinCheck;
    bool viaGsm = false;
};

struct Recognised {
    // Bytes of the frame at the start of the buffer, check included.
    std::size_t frameSize = 0;
    // In progress (code 3) when the answer leaves the request waiting.
    TResultCode result;
};

// Drops everything before the first frame that starts with the request's address and has a
// valid check, and answers it; none while no such frame is complete (the buffer then keeps
// only what may still become one).
std::optional<Recognised> RecogniseAnswer(Bytes& buffer, const AnswerExpectation& expected);

// The data of an answer frame: without its address and check.
Bytes AnswerData(std::string_view frame, std::uint8_t checkMode);

}  // namespace voz::set4tm
