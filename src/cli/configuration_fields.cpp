/*
 * Keeps a table of fields, one per configuration key in display order, each pairing a getter that
 * renders a value as JSON with a setter that parses text, checks it and writes it into a
 * ModemConfiguration. Builder functions make the entries for each kind of value: ranged integers,
 * switches, index choices, timeouts, the band, the frequency and the routes. The table is built
 * once as a function-local static. configurationFields runs every getter, configurationFieldKeys
 * lists the keys, and setConfigurationField runs one setter on a copy. Setters report bad input
 * only by throwing std::invalid_argument.
 */
#include "cli/configuration_fields.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "base/number_text.h"
#include "modem/address_list.h"
#include "modem/configuration_choices.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;
using Config = ModemConfiguration;

struct Field {
    std::string key;
    std::function<Json(const Config&)> get;
    std::function<void(Config&, const std::string&)> set;
};

[[noreturn]] void reject(const std::string& reason) {
    throw std::invalid_argument(reason);
}

// StrToInt conversion errors become invalid_argument. The range is inclusive, so "300" with 0 and
// 254 gives "must be from 0 to 254".
std::int32_t integerIn(const std::string& value, std::int32_t min, std::int32_t max) {
    std::int32_t number = 0;
    try {
        number = StrToInt(value);
    } catch (const ConversionError& e) {
        reject(e.what());
    }
    if (number < min || number > max)
        reject("must be from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

template <typename T>
Field number(std::string key, T Config::*member, std::int32_t min, std::int32_t max) {
    // The range is checked on the int32 value before it is cast to the member's own type T.
    return {std::move(key), [member](const Config& c) { return Json(c.*member); },
            [member, min, max](Config& c, const std::string& value) {
                c.*member = static_cast<T>(integerIn(value, min, max));
            }};
}

bool truth(const std::string& value) {
    // Matching is exact and case-sensitive, so "True" or "Y" is rejected.
    if (value == "true" || value == "1" || value == "on" || value == "yes") return true;
    if (value == "false" || value == "0" || value == "off" || value == "no") return false;
    reject("must be true or false");
}

Field radioSwitch(std::string key, bool RadioSettings::*member) {
    return {std::move(key), [member](const Config& c) { return Json(c.radio.*member); },
            [member](Config& c, const std::string& value) { c.radio.*member = truth(value); }};
}

std::string choiceList(const std::vector<Json>& values) {
    std::string list;
    for (const Json& v : values) {
        if (!list.empty()) list += ", ";
        // Strings appear bare and other values as JSON text, e.g. {433, 868, 915} gives "433, 868,
        // 915".
        list += v.is_string() ? v.get<std::string>() : v.dump();
    }
    return list;
}

// An index into `values`; -1 shows as null.
Field choice(std::string key, std::function<int&(Config&)> index, std::vector<Json> values) {
    return {std::move(key),
            [index, values](const Config& c) {
                // The getter receives a const configuration, but the index accessor needs a
                // mutable one, so it reads through a copy.
                Config copy = c;
                const int i = index(copy);
                // A negative or too-large index, such as -1 for no selection, reads as null.
                return i < 0 || i >= static_cast<int>(values.size()) ? Json() : values[i];
            },
            [index, values](Config& c, const std::string& value) {
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const Json& v = values[i];
                    // A value is accepted only if it matches the displayed text. For {false,
                    // true}, "true" selects index 1, but "1" or "on" are rejected, unlike in
                    // radioSwitch.
                    if ((v.is_string() ? v.get<std::string>() : v.dump()) == value) {
                        index(c) = static_cast<int>(i);
                        return;
                    }
                }
                reject("must be one of " + choiceList(values));
            }};
}

template <std::size_t N>
std::vector<Json> texts(const std::array<std::string_view, N>& items) {
    return {items.begin(), items.end()};
}

std::vector<Json> numbers(const std::array<std::string_view, 4>& items) {
    std::vector<Json> values;
    // Each output power item is turned into an integer, so these choices show as numbers and not
    // strings.
    for (const std::string_view item : items) values.emplace_back(StrToInt(item));
    return values;
}

std::vector<Json> bitRates() {
    std::vector<Json> values;
    // The choices are the bits-per-second values, in the order of RadioBitRates, so the index
    // matches that table.
    for (const RadioBitRate& rate : RadioBitRates) values.emplace_back(rate.bitsPerSecond);
    return values;
}

Field band() {
    std::vector<Json> values{433, 868, 915};
    Field field = choice(
        "band_mhz", [](Config& c) -> int& { return c.radio.band; }, values);
    // Choosing a band puts its first frequency into the field, as in the window.
    field.set = [set = field.set](Config& c, const std::string& value) {
        set(c, value);
        c.radio.setFrequencyMhz(RadioBands[c.radio.band].selectMhz);
    };
    return field;
}

Field frequency() {
    return {"frequency_mhz",
            [](const Config& c) {
                // The block holds half kilohertz: four decimals say it all.
                return c.radio.band < 0 ? Json()
                                        : Json(std::round(c.radio.frequencyMhz() * 1e4) / 1e4);
            },
            [](Config& c, const std::string& value) {
                // With no band selected there are no limits to check against, so the frequency
                // cannot be set.
                if (c.radio.band < 0) reject("select a band first");
                double mhz = 0;
                try {
                    mhz = StrToFloat(value);
                } catch (const ConversionError& e) {
                    reject(e.what());
                }
                const RadioBand& band = RadioBands[c.radio.band];
                // The band limits are inclusive, and each band has its own limits.
                if (mhz < band.minMhz || mhz > band.maxMhz)
                    reject("must be from " + FloatToStrF(band.minMhz, 3) + " to " +
                           FloatToStrF(band.maxMhz, 3) + " in the selected band");
                c.radio.setFrequencyMhz(mhz);
            }};
}

// Route texts separated by ";", each a list of addresses.
Field routes() {
    return {"routes",
            [](const Config& c) {
                Json list = Json::array();
                for (const Bytes& route : c.routes) {
                    std::string text = routeText(route);
                    // The last character of routeText's text is dropped from each route before it
                    // is listed.
                    if (!text.empty()) text.pop_back();
                    list.push_back(text);
                }
                return list;
            },
            [](Config& c, const std::string& value) {
                std::vector<Bytes> parsed;
                std::size_t start = 0;
                // The text is split at each ";" into routes, and each route is split at spaces or
                // commas into addresses, with runs of separators skipped. For example, "3 7 12;5"
                // gives {3, 7, 12} and {5}, while an empty segment, as in "3;", gives an empty
                // route.
                for (;;) {
                    const std::size_t end = value.find(';', start);
                    // When no ";" remains, end is npos and substr takes the rest of the text.
                    const std::string text = value.substr(start, end - start);
                    Bytes route;
                    std::size_t i = 0;
                    while (i < text.size()) {
                        if (text[i] == ' ' || text[i] == ',') {
                            ++i;
                            continue;
                        }
                        const std::size_t begin = i;
                        while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
                        route +=
                            static_cast<char>(integerIn(text.substr(begin, i - begin), 0, 255));
                    }
                    if (route.size() > Config::MaxRouteAddresses)
                        reject("a route holds at most " +
                               std::to_string(Config::MaxRouteAddresses) + " addresses");
                    parsed.push_back(route);
                    // The count is checked after the push, so the route one past MaxRoutes is the
                    // one rejected.
                    if (parsed.size() > Config::MaxRoutes)
                        reject("at most " + std::to_string(Config::MaxRoutes) + " routes");
                    if (end == std::string::npos) break;
                    start = end + 1;
                }
                // The whole route list is replaced, and only after every route has parsed.
                c.routes = std::move(parsed);
            }};
}

Field timeOut(std::string key, std::size_t i) {
    return {std::move(key), [i](const Config& c) { return Json(c.timeOuts[i]); },
            [i](Config& c, const std::string& value) {
                // i picks the slot in timeOuts, and each slot takes a byte from 0 to 255.
                c.timeOuts[i] = static_cast<std::uint8_t>(integerIn(value, 0, 255));
            }};
}

const std::vector<Field>& fields() {
    // Entry order here sets both the JSON order and the help order. If a key appeared twice,
    // setConfigurationField would always find the first entry.
    static const std::vector<Field> table = {
        number("terminal_baud", &Config::terminalBaud, 1, 691200),
        number("interface_address", &Config::interfaceAddress, 0, 254),
        number("radio_address", &Config::radioAddress, 0, 254),
        number("retry_count", &Config::retryCount, 0, 255),
        band(),
        frequency(),
        choice("bandwidth_khz", [](Config& c) -> int& { return c.radio.bandwidth; }, {200, 600}),
        choice("prefilter_stair_percent", [](Config& c) -> int& { return c.radio.stair; },
               {10, 20}),
        radioSwitch("tx_prefilter", &RadioSettings::txPrefilter),
        radioSwitch("modulation", &RadioSettings::modulation),
        radioSwitch("iq_amplifier", &RadioSettings::iqAmplify),
        {"deviation_khz", [](const Config& c) { return Json(c.radio.deviationKhz); },
         [](Config& c, const std::string& value) {
             c.radio.deviationKhz = static_cast<std::uint8_t>(integerIn(value, 0, 255));
         }},
        choice(
            "radio_bitrate", [](Config& c) -> int& { return c.radio.bitRate; }, bitRates()),
        choice(
            "output_power_dbm", [](Config& c) -> int& { return c.radio.outputPower; },
            numbers(OutputPowerItems)),
        choice("receive_mode", [](Config& c) -> int& { return c.radio.receiveMode; }, {"A", "B"}),
        radioSwitch("bb_filter_regulation", &RadioSettings::bbFilterRegulation),
        choice("bb_regulation_every_minute",
               [](Config& c) -> int& { return c.radio.bbRegulationDuration; }, {false, true}),
        number("auto_reset", &Config::autoReset, 0, 255),
        timeOut("pkt_end", 0),
        timeOut("t_rsend", 1),
        timeOut("t_rx_tx", 2),
        timeOut("min_t_pkt", 3),
        timeOut("t_byte_to_byte", 4),
        timeOut("t_rx_before_tx", 5),
        choice(
            "modem_mode", [](Config& c) -> int& { return c.modemMode; }, texts(ModemModeItems)),
        number("eeprom_pages", &Config::memoryPages, 0, 255),
        choice(
            "term_mode", [](Config& c) -> int& { return c.termMode; }, texts(TermModeItems)),
        routes(),
    };
    return table;
}

}  // namespace

Json configurationFields(const ModemConfiguration& configuration) {
    Json shown = Json::object();
    for (const Field& field : fields()) shown[field.key] = field.get(configuration);
    return shown;
}

void setConfigurationField(ModemConfiguration& configuration, std::string_view key,
                           std::string_view value) {
    const auto& table = fields();
    const auto field =
        std::find_if(table.begin(), table.end(), [key](const Field& f) { return f.key == key; });
    if (field == table.end()) reject("unknown key");
    // Setting the field on a copy means a rejected value leaves the caller's configuration
    // unchanged. It also makes the band setter's two changes all or nothing.
    ModemConfiguration changed = configuration;
    field->set(changed, std::string(value));
    configuration = std::move(changed);
}

std::vector<std::string> configurationFieldKeys() {
    std::vector<std::string> keys;
    for (const Field& field : fields()) keys.push_back(field.key);
    return keys;
}

}  // namespace voz::cli
