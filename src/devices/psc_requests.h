#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "devices/result_code.h"

// The ПСЧ-3ТМ/ПСЧ-4ТМ ASCII protocol, shared by the meter device, the simulated meter and the
// tests. A request is "#" + network number (three digits) + password + payload, or "@" +
// password + payload, then PscSum and CR; an answer is "~" + network number + one character +
// data, then PscSum and CR.
namespace voz::psc {

inline constexpr std::uint16_t DefaultNetNumber = 332;
inline constexpr std::string_view DefaultPassword = "31415";
inline constexpr std::size_t MaxPassword = 8;
inline constexpr char CR = '\r';
// The data of an answer to a command the meter does not know (either case).
inline constexpr char NotSupported = 'N';

// The protocol's own results.
namespace results {
inline const TResultCode NoPeakSchedule{101, "нет пикового расписания"};
inline const TResultCode BadValue{102, "некорректное значение"};
inline const TResultCode BadConsumerCategory{103, "некорректная категория потребителя"};
inline const TResultCode NotSupported{104, "команда не поддерживается"};
}  // namespace results

struct Addressing {
    std::uint16_t netNumber = DefaultNetNumber;
    std::string password{DefaultPassword};
    // The "@" form: the password but no network number.
    bool atForm = false;
};

// The three digits of a network number (numbers above 999 keep their last three digits).
std::string NetDigits(std::uint16_t netNumber);

// The request frame; the password is cut to what the form holds (8 characters, 7 after "@").
Bytes Request(const Addressing& addressing, std::string_view payload);

// The answer frame (for the simulated meter).
Bytes Answer(std::uint16_t netNumber, char kind, std::string_view data);

// The data of the first valid answer from `netNumber` in `buffer`; lines that are no such
// answer (echoes, noise, other meters) are passed over. None when there is none yet.
std::optional<std::string> FindAnswer(std::string_view buffer, std::uint16_t netNumber);

// The result an answer's data gives.
const TResultCode& AnswerResult(std::string_view data);

// A request as a meter reads it: the line up to CR with a valid sum.
struct ParsedRequest {
    bool atForm = false;
    // Empty in the "@" form.
    std::optional<std::uint16_t> netNumber;
    // Password and payload together: only the meter knows where its password ends.
    std::string text;
};
std::optional<ParsedRequest> ParseRequest(std::string_view line);

}  // namespace voz::psc
