#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "modem/radio_settings.h"

namespace voz {

// A radio modem's whole configuration as a value: what the configuration image holds and
// the window's fields show. The defaults are what the window shows at start-up.
struct ModemConfiguration {
    // A stored route's entry counts its relays in one byte, and 253 or more means "none".
    static constexpr std::size_t MaxRouteAddresses = 253;
    // Route entries fill the slots of one section.
    static constexpr std::size_t MaxRoutes = 256;
    static constexpr std::size_t TimeOutCount = 6;

    std::int32_t terminalBaud = 19200;
    std::uint8_t interfaceAddress = 1;
    std::uint8_t radioAddress = 1;
    std::int32_t retryCount = 5;
    // Relays and destination of each stored route, without the own address; an empty one
    // stands for "no route".
    std::vector<Bytes> routes{Bytes(1, '\x02')};
    RadioSettings radio;
    std::uint8_t autoReset = 32;
    // pkt_end, t_rsend, t_rx_tx, min_t_pkt, t_byte_to_byte, t_rx_before_tx
    std::array<std::uint8_t, TimeOutCount> timeOuts{10, 7, 63, 1, 10, 10};
    int modemMode = 0;  // 0..2 are known; others are kept as they come
    std::uint8_t memoryPages = 0;
    int termMode = 1;  // 0..1 are known

    bool operator==(const ModemConfiguration&) const = default;
};

// The "Поселок, 868 Mhz" template over a configuration: radio, terminal speed, modes and
// one route to modem 1.
ModemConfiguration villagePreset(ModemConfiguration base);

// Image -> value, with what the image did not hold.
struct DecodedConfiguration {
    ModemConfiguration configuration;
    // False when the bytes are no configuration image at all.
    bool rootLoaded = false;
    // Names of the sections the image lacks; their fields took defaults.
    std::vector<std::string> missing;
};
// Never fails: what the image lacks takes its default.
DecodedConfiguration decodeImage(std::string_view image);

// Value -> image. Throws std::runtime_error with the reason when the value cannot be
// stored: no band, terminal speed 0, a route too long for its entry.
Bytes encodeImage(const ModemConfiguration& configuration);

// Bytes a read fetches for a memory of `pages` 256-byte pages: the configuration area.
std::int32_t configurationReadSize(int pages);

// Route text as the route grid shows it: each address followed by a blank.
std::string routeText(std::string_view addresses);

// ---- Files: one configuration image each

// A configuration file is never larger than the modem's memory.
inline constexpr std::size_t MaxConfigurationFileSize = 64 * 1024;

struct LoadedConfiguration {
    enum class Status { Ok, Partial, NotConfiguration, Unreadable };
    Status status = Status::Unreadable;
    std::string message;  // why it failed, or what is missing
    Bytes image;
    ModemConfiguration configuration;
    bool ok() const { return status == Status::Ok || status == Status::Partial; }
};
LoadedConfiguration loadConfigurationFile(const std::string& path);

// Replaces the file by the image only when the whole image was written; false with the
// reason otherwise.
bool saveConfigurationFile(const std::string& path, std::string_view image, std::string& error);

}  // namespace voz
