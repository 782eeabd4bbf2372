/*
 * Turns --meter texts into a map from channel code to simulated meter. Each text is split at its
 * first '='; without one, the kind applies to every code in TransitChannelCodes. Each channel gets
 * a new meter from meterOfKind, and any unknown channel or kind stops the whole parse with an
 * error.
 */
#include "cli/transit_meters.h"

#include "cli/concentrator_cli.h"
#include "sim/psc_meter.h"
#include "sim/set4tm_meter.h"

namespace voz::cli {

namespace {

// nullptr marks an unknown kind, so that the caller can report the whole text.
std::shared_ptr<sim::MeterBehaviour> meterOfKind(const std::string& kind) {
    if (kind == "echo") return std::make_shared<sim::EchoMeter>();
    if (kind == "set4tm") return std::make_shared<sim::Set4tmMeter>(sim::Set4tmMeterConfig{});
    if (kind == "psc") return std::make_shared<sim::PscMeter>(sim::PscMeterConfig{});
    return nullptr;
}

}  // namespace

std::optional<std::map<std::uint8_t, std::shared_ptr<sim::MeterBehaviour>>> ParseTransitMeters(
    const std::vector<std::string>& texts, std::string& error) {
    std::map<std::uint8_t, std::shared_ptr<sim::MeterBehaviour>> meters;
    for (const std::string& text : texts) {
        const std::size_t eq = text.find('=');
        // "main=psc" yields kind "psc" and channel name "main"; "echo" alone is the kind itself.
        const std::string kind = eq == std::string::npos ? text : text.substr(eq + 1);
        std::vector<std::uint8_t> channels;
        if (eq == std::string::npos) {
            for (const auto& [name, code] : TransitChannelCodes()) channels.push_back(code);
        } else {
            const auto found = TransitChannelCodes().find(text.substr(0, eq));
            if (found == TransitChannelCodes().end()) {
                error = "--meter \"" + text + "\": the channel is 0, 1, 2, main or aux";
                return std::nullopt;
            }
            channels.push_back(found->second);
        }
        // Each channel gets a meter of its own.
        for (std::uint8_t channel : channels) {
            auto meter = meterOfKind(kind);
            if (!meter) {
                error = "--meter \"" + text + "\": the meter is echo, set4tm or psc";
                return std::nullopt;
            }
            // Assignment replaces an earlier entry: "psc" followed by "0=echo" leaves channel 0
            // with an echo meter and the others with psc meters.
            meters[channel] = std::move(meter);
        }
    }
    return meters;
}

}  // namespace voz::cli
