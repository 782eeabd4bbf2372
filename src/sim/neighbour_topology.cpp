/*
 * Parses a comma-separated list of radio links into a map of directed hops with delays, and traces
 * paths over them. Each entry is A-B (both directions) or A>B (one direction), optionally followed
 * by a colon and milliseconds. tracePath sums the hop delays out to the end of the path and back
 * again.
 */
#include "sim/neighbour_topology.h"

#include "sim/decimal_number.h"

namespace voz::sim {

std::optional<NeighbourTopology> NeighbourTopology::parse(std::string_view text,
                                                          std::string* error) {
    NeighbourTopology topology;
    // The error text is filled only when a string is given, and the first bad entry fails the
    // whole parse.
    const auto fail = [&](std::string_view entry, const char* what) {
        if (error) *error = "neighbour link \"" + std::string(entry) + "\": " + what;
        return std::nullopt;
    };
    // A trailing comma ends the loop harmlessly, but an empty entry between commas fails as having
    // no separator.
    while (!trimBlanks(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = trimBlanks(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);

        const std::size_t colon = entry.find(':');
        const std::string_view link = entry.substr(0, colon);
        // An entry without a colon uses DefaultHopMs.
        std::uint32_t ms = DefaultHopMs;
        if (colon != std::string_view::npos) {
            const auto value = parseDecimal<std::uint32_t>(entry.substr(colon + 1));
            if (!value) return fail(entry, "the delay must be a number of milliseconds");
            ms = *value;
        }
        // The first '-' or '>' splits the link. For example, "1-2:5" adds 1 to 2 and 2 to 1 at 5
        // ms; addresses above 255 fail to parse.
        const std::size_t sep = link.find_first_of("->");
        if (sep == std::string_view::npos) return fail(entry, "expected A-B or A>B");
        const auto a = parseDecimal<std::uint8_t>(link.substr(0, sep));
        const auto b = parseDecimal<std::uint8_t>(link.substr(sep + 1));
        if (!a || !b) return fail(entry, "addresses must be numbers 0..255");
        topology.addLink(*a, *b, ms);
        if (link[sep] == '-') topology.addLink(*b, *a, ms);
    }
    return topology;
}

void NeighbourTopology::addLink(std::uint8_t from, std::uint8_t to, std::uint32_t ms) {
    // A later entry for the same directed pair replaces the earlier delay.
    hops_[{from, to}] = ms;
}

std::optional<std::uint32_t> NeighbourTopology::hopMs(std::uint8_t from, std::uint8_t to) const {
    const auto it = hops_.find({from, to});
    if (it == hops_.end()) return std::nullopt;
    return it->second;
}

PathOutcome tracePath(const NeighbourTopology& topology, const std::vector<std::uint8_t>& path) {
    std::uint32_t ms = 0;
    // A missing outward hop gives Unreachable with the delay summed so far. For example, path
    // 1,2,3 with 1-2:10 and 2-3:20 sums 30 out and 30 back, so it answers after 60 ms.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto out = topology.hopMs(path[i - 1], path[i]);
        if (!out) return {PathOutcome::Kind::Unreachable, ms};
        ms += *out;
    }
    // Walks the path backwards; a missing return hop gives Silent with no delay. A path of fewer
    // than two addresses skips both loops and answers after 0 ms.
    for (std::size_t i = path.size(); i-- > 1;) {
        const auto back = topology.hopMs(path[i], path[i - 1]);
        if (!back) return {PathOutcome::Kind::Silent, 0};
        ms += *back;
    }
    return {PathOutcome::Kind::Answered, ms};
}

}  // namespace voz::sim
