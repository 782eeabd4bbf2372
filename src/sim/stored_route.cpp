/*
 * Splits a stored route at the first '=' and then at each comma, parsing every piece as a decimal
 * byte; for example "7=12,40" gives route 7 with path 12, 40.
 */
#include "sim/stored_route.h"

#include "sim/decimal_number.h"

namespace voz::sim {

std::optional<std::pair<std::uint8_t, std::vector<std::uint8_t>>> parseStoredRoute(
    std::string_view text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const auto number = parseDecimal<std::uint8_t>(text.substr(0, eq));
    if (!number) return std::nullopt;
    std::vector<std::uint8_t> path;
    // Every piece must parse, the last one included, so one bad piece rejects the whole text and a
    // valid path holds at least one address.
    for (std::string_view rest = text.substr(eq + 1);;) {
        const std::size_t comma = rest.find(',');
        const auto a = parseDecimal<std::uint8_t>(rest.substr(0, comma));
        if (!a) return std::nullopt;
        path.push_back(*a);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return std::pair{*number, std::move(path)};
}

}  // namespace voz::sim
