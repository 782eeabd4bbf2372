/*
 * Builds and parses the ПСЧ text frames. Request and Answer assemble prefix, address or password,
 * and data, then append PscSum of everything before it and CR. FindAnswer and ParseRequest go the
 * other way: summed checks the trailing two-character sum first, then the three network digits are
 * read. Both directions use the same helpers, so a frame built here passes the checks made here.
 */
#include "devices/psc_requests.h"

#include <cstdio>

#include "base/checksums.h"

namespace voz::psc {

namespace {

constexpr std::size_t SumSize = 2;

// Reads only the first three characters as a decimal 0..999. Fewer than three characters, or any
// non-digit among them, gives none; later characters are ignored.
std::optional<std::uint16_t> threeDigits(std::string_view text) {
    if (text.size() < 3) return std::nullopt;
    std::uint16_t value = 0;
    for (char c : text.substr(0, 3)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
    }
    return value;
}

// The text of a line before its sum, when the sum fits.
std::optional<std::string_view> summed(std::string_view line) {
    if (line.size() < SumSize) return std::nullopt;
    const std::string_view text = line.substr(0, line.size() - SumSize);
    if (line.substr(text.size()) != PscSum(text)) return std::nullopt;
    return text;
}

}  // namespace

std::string NetDigits(std::uint16_t netNumber) {
    char digits[8];
    // The modulo keeps three digits: 1332 becomes "332", and 5 becomes "005".
    std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(netNumber % 1000));
    return digits;
}

Bytes Request(const Addressing& addressing, std::string_view payload) {
    // The "@" form leaves one character less for the password. A 10-character password keeps 7
    // characters there and 8 in the "#" form.
    Bytes text = addressing.atForm ? "@" + addressing.password.substr(0, MaxPassword - 1)
                                   : "#" + NetDigits(addressing.netNumber) +
                                         addressing.password.substr(0, MaxPassword);
    text += payload;
    return text + PscSum(text) + CR;
}

Bytes Answer(std::uint16_t netNumber, char kind, std::string_view data) {
    Bytes text = "~" + NetDigits(netNumber) + kind;
    text += data;
    return text + PscSum(text) + CR;
}

std::optional<std::string> FindAnswer(std::string_view buffer, std::uint16_t netNumber) {
    std::size_t from = 0;
    // Each CR ends a candidate line. The tilde must lie inside that line, so text before it, such
    // as an echo, is ignored, and a tilde from a later line is not paired with this CR.
    for (std::size_t cr; (cr = buffer.find(CR, from)) != std::string_view::npos; from = cr + 1) {
        const std::size_t tilde = buffer.find('~', from);
        if (tilde == std::string_view::npos || tilde > cr) continue;
        const auto text = summed(buffer.substr(tilde, cr - tilde));
        // "~", three digits and the answer's kind character.
        if (!text || text->size() < 5) continue;
        const auto net = threeDigits(text->substr(1));
        // The expected number is reduced the same way NetDigits reduces it, so a NetNumber above
        // 999 still matches its own answers.
        if (!net || *net != netNumber % 1000) continue;
        // Data starts after the tilde, the digits and the kind character, so the kind itself is
        // not returned.
        return std::string(text->substr(5));
    }
    return std::nullopt;
}

const TResultCode& AnswerResult(std::string_view data) {
    // A lowercase 'n' counts the same as NotSupported.
    if (data.size() == 1 && (data[0] == NotSupported || data[0] == 'n'))
        return results::NotSupported;
    return voz::results::Ok;
}

std::optional<ParsedRequest> ParseRequest(std::string_view line) {
    // The CR is optional, so a line already cut at CR parses the same way.
    if (!line.empty() && line.back() == CR) line.remove_suffix(1);
    const auto text = summed(line);
    if (!text || text->empty()) return std::nullopt;
    ParsedRequest request;
    if ((*text)[0] == '@') {
        request.atForm = true;
        request.text = std::string(text->substr(1));
        return request;
    }
    if ((*text)[0] != '#') return std::nullopt;
    request.netNumber = threeDigits(text->substr(1));
    if (!request.netNumber) return std::nullopt;
    // Skips "#" and the three digits; what remains is password and payload together.
    request.text = std::string(text->substr(4));
    return request;
}

}  // namespace voz::psc
