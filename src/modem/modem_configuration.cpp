/*
 * Converts a ModemConfiguration to and from the sectioned configuration image, and loads or saves
 * such images as files. encodeImage builds a new root, fills the terminal, radio, route, mode and
 * time-out sections, and serialises it; it throws on values that cannot be stored. decodeImage
 * opens an image, records which of the five named sections are absent, and reads every field with
 * a default, so it always yields a value. loadConfigurationFile adds a size check and a root check
 * to sort a file into Ok, Partial, NotConfiguration or Unreadable. The slot constants are shared
 * by both directions, so encoder and decoder must change together.
 */
#include "modem/modem_configuration.h"

#include <cmath>
#include <stdexcept>

#include "config/fe_root_section.h"
#include "config/fe_stream.h"

namespace voz {
namespace {

// Sections of the image and their parameter slots.
constexpr std::uint8_t TerminalSection = 1;
constexpr std::uint8_t TerminalDivisor = 1;
constexpr std::uint8_t InterfaceAddress = 2;

constexpr std::uint8_t RadioSection = 2;
constexpr std::uint8_t RadioConstant = 1;
constexpr std::uint8_t RadioAddress = 2;
constexpr std::uint8_t RadioBlock = 3;
constexpr std::uint8_t RetryCount = 4;
constexpr std::uint8_t RadioRateWordSlot = 6;

constexpr std::uint8_t RouteSection = 3;

constexpr std::uint8_t ModeSection = 4;
constexpr std::uint8_t AutoReset = 1;
constexpr std::uint8_t TimeBaseSlot = 2;
constexpr std::uint8_t ModemMode = 3;
constexpr std::uint8_t MemoryPages = 4;
constexpr std::uint8_t TermMode = 5;

constexpr std::uint8_t TimeOutSection = 5;

struct SectionName {
    std::uint8_t slot;
    const char* name;
};
// These names are what DecodedConfiguration::missing reports, in this order.
constexpr std::array<SectionName, 5> Sections{{
    {TerminalSection, "терминал"},
    {RadioSection, "радио"},
    {RouteSection, "маршруты"},
    {ModeSection, "режимы"},
    {TimeOutSection, "тайм-ауты"},
}};

// The time-out values' slots and their read defaults, in ModemConfiguration::timeOuts order.
struct TimeOutSlot {
    std::uint8_t slot;
    std::uint8_t readDefault;
};
// Entry i pairs with timeOuts[i]; readDefault is used only when decodeImage finds the slot absent.
constexpr std::array<TimeOutSlot, ModemConfiguration::TimeOutCount> TimeOutSlots{{
    {1, 10},
    {2, 7},
    {3, 63},
    {4, 1},
    {6, 10},
    {8, 10},
}};

// The meaning of this value is not known; modems expect it.
constexpr std::int32_t RadioConstantValue = 6358528;
constexpr std::string_view DefaultRoute{"\x00\x01\x01", 3};

// Keeps the low byte, so -1 becomes 0xFF and 256 becomes 0.
std::uint8_t low8(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The terminal line's divisor of the modem's 691200 Hz clock for a speed.
std::uint16_t terminalDivisor(std::int32_t baud) {
    if (baud == 0) throw std::runtime_error("Division by zero");
    // For example, 9600 baud gives 691200 / 9600 - 1 = 71, and 19200 baud gives 35.
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(std::trunc(691200.0 / baud - 1)));
}

std::int32_t terminalBaud(std::uint16_t divisor) {
    // Inverse of terminalDivisor, since 11059200 / 16 = 691200: divisor 71 gives 11059200 / 1152 =
    // 9600.
    return 11059200 / ((divisor + 1) * 16);
}

// Relays and destination of a stored entry: count of relays, own address, then the rest.
Bytes routeAddresses(std::string_view entry) {
    // An empty entry counts as 0xFF relays, which the next check turns into an empty route.
    const int relays = entry.empty() ? 0xFF : byteAt(entry, 0);
    if (relays >= static_cast<int>(ModemConfiguration::MaxRouteAddresses)) return {};
    // The relays and the destination are relays + 1 bytes starting at index 2, and a short entry
    // is clipped to its size. For example, an entry [1, own, a, b] gives end 4 and returns a, b,
    // which is the route encodeImage stored.
    const std::size_t end = std::min(entry.size(), static_cast<std::size_t>(relays) + 3);
    return end > 2 ? Bytes(entry.substr(2, end - 2)) : Bytes();
}

}  // namespace

std::int32_t configurationReadSize(int pages) {
    // For example, 0 pages reads 511 bytes and 2 pages reads 1023.
    return pages * 256 + 511;
}

std::string routeText(std::string_view addresses) {
    std::string text;
    // The cast to uint8_t prints bytes above 127 as 128..255 rather than as negative numbers.
    for (const char a : addresses) text += std::to_string(static_cast<std::uint8_t>(a)) + " ";
    return text;
}

Bytes encodeImage(const ModemConfiguration& c) {
    const auto root = NewRootSection();
    const auto terminal = root->GetSection(TerminalSection, true);
    terminal->SetWord(TerminalDivisor, terminalDivisor(c.terminalBaud));
    terminal->SetByte(InterfaceAddress, c.interfaceAddress);

    const auto radio = root->GetSection(RadioSection, true);
    radio->SetInteger(RadioConstant, RadioConstantValue);
    radio->SetByte(RadioAddress, c.radioAddress);
    radio->SetInteger(RetryCount, c.retryCount);

    const auto routes = root->GetSection(RouteSection, true);
    // Route indices become one-byte slots, so more than MaxRoutes routes cannot be addressed.
    if (c.routes.size() > ModemConfiguration::MaxRoutes)
        throw std::runtime_error("Слишком много маршрутов");
    for (std::size_t i = 0; i < c.routes.size(); ++i) {
        const Bytes& route = c.routes[i];
        if (route.size() > ModemConfiguration::MaxRouteAddresses)
            throw std::runtime_error("Маршрут " + std::to_string(i) + " длиннее " +
                                     std::to_string(ModemConfiguration::MaxRouteAddresses) +
                                     " адресов");
        // Relays = addresses - 2 with the own address counted: -1 (0xFF) for an empty route.
        const char relays = static_cast<char>(low8(static_cast<std::int64_t>(route.size()) - 1));
        // Entry layout: relay count, own radio address, then the route's addresses; routeAddresses
        // reverses this. An empty route gives [0xFF, own], which decodes back to empty.
        routes->SetString(static_cast<std::uint8_t>(i),
                          Bytes(1, relays) + static_cast<char>(c.radioAddress) + route);
    }

    const auto modes = root->GetSection(ModeSection, true);
    // The encoded radio block spans two sections: its time base goes into the modes section and
    // its rate word into the radio section.
    const EncodedRadioBlock encoded = encodeRadioBlock(c.radio);
    modes->SetByte(TimeBaseSlot, encoded.rate.TimeBase);
    radio->SetWord(RadioRateWordSlot, encoded.rate.RadioRateWord);
    radio->SetString(RadioBlock, encoded.block);

    modes->SetByte(AutoReset, c.autoReset);
    const auto timeOuts = root->GetSection(TimeOutSection, true);
    for (std::size_t i = 0; i < TimeOutSlots.size(); ++i)
        timeOuts->SetByte(TimeOutSlots[i].slot, c.timeOuts[i]);

    modes->SetByte(ModemMode, low8(c.modemMode));
    modes->SetByte(MemoryPages, c.memoryPages);
    modes->SetByte(TermMode, low8(c.termMode));

    // A serialisation failure becomes an exception carrying the serialiser's own reason.
    FESaveResult saved = root->SaveToBytes();
    if (!saved) throw std::runtime_error(saved.error);
    return std::move(saved.image);
}

// Only the listed radio, terminal, mode and route fields are overwritten; the addresses, retry
// count and time-outs stay as in the base.
ModemConfiguration villagePreset(ModemConfiguration c) {
    RadioSettings& r = c.radio;
    r.band = 1;
    r.setFrequencyMhz(868.0);
    r.bandwidth = 0;
    r.stair = 1;
    r.txPrefilter = true;
    r.modulation = true;
    r.iqAmplify = true;
    r.deviationKhz = 80;
    r.bitRate = 4;      // 19200
    r.outputPower = 3;  // 15 dBm
    r.receiveMode = 0;
    r.bbFilterRegulation = true;
    r.bbRegulationDuration = 1;
    c.terminalBaud = 9600;
    c.autoReset = 60;
    c.modemMode = 0;
    c.termMode = 1;
    c.memoryPages = 0;
    // One route with the single address 1: zero relays, destination modem 1.
    c.routes = {Bytes(1, '\x01')};
    return c;
}

DecodedConfiguration decodeImage(std::string_view image) {
    DecodedConfiguration decoded;
    // Kept as a flag because the decoding below runs in either case, on defaults when the root
    // does not load.
    decoded.rootLoaded = RootBlockLoads(image);
    const auto root = OpenRootSection(image);
    for (const SectionName& s : Sections)
        if (!root->IsSection(s.slot)) decoded.missing.emplace_back(s.name);

    ModemConfiguration& c = decoded.configuration;
    const auto terminal = root->GetSection(TerminalSection, true);
    c.interfaceAddress = terminal->GetByte(InterfaceAddress, 254);
    // The default divisor 35 decodes to 19200 baud, the same as ModemConfiguration's default.
    c.terminalBaud = terminalBaud(terminal->GetWord(TerminalDivisor, 35));

    const auto radio = root->GetSection(RadioSection, true);
    c.radioAddress = radio->GetByte(RadioAddress, 254);
    c.retryCount = radio->GetByte(RetryCount, 5);

    const auto routes = root->GetSection(RouteSection, true);
    c.routes.clear();
    // Routes are read from slot 0 upward and stop at the first absent slot, so a gap drops every
    // later route; encodeImage writes them with no gaps.
    for (int i = 0; i < 256 && routes->IsParam(static_cast<std::uint8_t>(i)); ++i)
        c.routes.push_back(
            routeAddresses(routes->GetString(static_cast<std::uint8_t>(i), DefaultRoute)));

    c.radio = decodeRadioBlock(radio->GetString(RadioBlock, {}));

    const auto modes = root->GetSection(ModeSection, true);
    c.autoReset = modes->GetByte(AutoReset, 0);
    const auto timeOuts = root->GetSection(TimeOutSection, true);
    for (std::size_t i = 0; i < TimeOutSlots.size(); ++i)
        c.timeOuts[i] = timeOuts->GetByte(TimeOutSlots[i].slot, TimeOutSlots[i].readDefault);

    // Kept as stored, also outside the known choices: a rewrite must not change them.
    c.modemMode = modes->GetByte(ModemMode, 0);
    c.memoryPages = modes->GetByte(MemoryPages, 0);
    // termMode defaults to 1, as in ModemConfiguration, while modemMode and memoryPages default to
    // 0.
    c.termMode = modes->GetByte(TermMode, 1);
    return decoded;
}

LoadedConfiguration loadConfigurationFile(const std::string& path) {
    LoadedConfiguration loaded;
    std::string error;
    // A file that cannot be read keeps the initial status Unreadable and carries the reader's
    // message.
    if (!ReadWholeFile(path, loaded.image, error)) {
        loaded.message = error;
        return loaded;
    }
    // Checked before decoding, so an oversized file is rejected without being parsed.
    if (loaded.image.size() > MaxConfigurationFileSize) {
        loaded.status = LoadedConfiguration::Status::NotConfiguration;
        loaded.message = "файл больше памяти модема: это не конфигурация";
        return loaded;
    }
    DecodedConfiguration decoded = decodeImage(loaded.image);
    // The decoded value is kept even for a file that is not a configuration, but ok() is false for
    // that status.
    loaded.configuration = std::move(decoded.configuration);
    if (!decoded.rootLoaded) {
        loaded.status = LoadedConfiguration::Status::NotConfiguration;
        loaded.message = "файл не содержит конфигурацию модема";
        return loaded;
    }
    if (decoded.missing.empty()) {
        loaded.status = LoadedConfiguration::Status::Ok;
        return loaded;
    }
    loaded.status = LoadedConfiguration::Status::Partial;
    loaded.message = "в конфигурации нет разделов:";
    for (std::size_t i = 0; i < decoded.missing.size(); ++i)
        loaded.message += (i ? ", " : " ") + decoded.missing[i];
    return loaded;
}

bool saveConfigurationFile(const std::string& path, std::string_view image, std::string& error) {
    return WriteFileAtomically(path, image, error);
}

}  // namespace voz
