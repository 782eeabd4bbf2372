/*
 * Converts a concentrator's configuration object to an ordered JSON object and back, for each
 * model listed in Models. A model supplies a factory for its configuration class and a list of
 * ConfigJsonField entries. Each entry pairs a key with a show function and a take function, both
 * of which cast the TCustomEprom to the model's class. ConfigurationToJson writes "model" and then
 * every field in list order; ConfigurationFromJson checks "model", finds each key's field and lets
 * its take function check and store the value. Every refusal is a ConfigJsonError whose text
 * starts with the offending key.
 */
#include "cli/concentrator_config_json.h"

#include "cli/concentrator_config_json_rc.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <typeinfo>

#include "adapters/adapter_descriptor.h"
#include "adapters/catalogue_adapter.h"
#include "adapters/unknown_adapter.h"
#include "adapters/zereda44102_eprom.h"
#include "adapters/zereda44102rc_eprom.h"
#include "base/bytes.h"
#include "base/code_page_1251.h"

namespace voz::cli {

namespace {

using E = TZereda44102Eprom;
using Adapter = TZereda44102SeriesAdapter;

// Throws with the message "key: reason", which build prints after the file name.
[[noreturn]] void refuse(std::string_view key, const std::string& reason) {
    throw ConfigJsonError(std::string(key) + ": " + reason);
}

ConfigJsonField scheduleField() {
    return {"schedule",
            [](const TCustomEprom& e) {
                // Each schedule entry becomes "HH:MM", or null for a negative time.
                ConfigJson list = ConfigJson::array();
                for (const TDateTime t : dynamic_cast<const E&>(e).Schedule)
                    list.push_back(JsonTimeOfDay(t));
                return list;
            },
            [](TCustomEprom& e, const ConfigJson& v) {
                auto& schedule = dynamic_cast<E&>(e).Schedule;
                // The array may be shorter than the schedule but not longer.
                if (!v.is_array() || v.size() > schedule.size())
                    refuse("schedule", "an array of at most 120 times expected");
                // Clearing first makes the JSON array replace the whole schedule: entries past its
                // length are set to 0 rather than kept.
                schedule.fill(0);
                for (std::size_t i = 0; i < v.size(); ++i)
                    schedule[i] = JsonToTimeOfDay(v[i], "schedule[" + std::to_string(i) + "]");
            }};
}

ConfigJsonField scheduleMarksField() {
    return {
        "schedule_marks",
        [](const TCustomEprom& e) { return ConfigJson(dynamic_cast<const E&>(e).ScheduleMarks); },
        [](TCustomEprom& e, const ConfigJson& v) {
            auto& marks = dynamic_cast<E&>(e).ScheduleMarks;
            if (!v.is_array() || v.size() > marks.size())
                refuse("schedule_marks", "an array of at most 120 booleans expected");
            // Marks past the given array become false, so the array replaces all marks.
            marks.fill(false);
            for (std::size_t i = 0; i < v.size(); ++i) {
                // Each element must be a JSON boolean; 0 or 1 is refused.
                if (!v[i].is_boolean())
                    refuse("schedule_marks[" + std::to_string(i) + "]", "true or false expected");
                marks[i] = v[i].get<bool>();
            }
        }};
}

ConfigJsonField passwordField() {
    return {"password_hex",
            [](const TCustomEprom& e) { return ConfigJson(dynamic_cast<const E&>(e).PasswordHex); },
            [](TCustomEprom& e, const ConfigJson& v) {
                // A non-string, invalid hex or any length other than 7 bytes is refused; the
                // stored text is re-encoded by toHex from the decoded bytes, not copied from the
                // JSON.
                const auto bytes = v.is_string() ? fromHex(v.get<std::string>()) : std::nullopt;
                if (!bytes || bytes->size() != 7)
                    refuse("password_hex", "14 hex digits of the password's characters expected");
                dynamic_cast<E&>(e).PasswordHex = toHex(*bytes);
            }};
}

// --- adapters ---

ConfigJson className(const Adapter& a) {
    // Only catalogue adapters have a class name; any other adapter shows null.
    if (const auto* c = dynamic_cast<const TCatalogueAdapter*>(&a)) return c->Class().Name;
    return nullptr;
}

// Bit j is set when parameter j is in the base, for at most the first 64 parameters; with
// parameters 0 and 2 in the base the mask is 5.
std::uint64_t selectionMask(const Adapter& a) {
    std::uint64_t mask = 0;
    for (int j = 0; j < a.Count && j < 64; ++j)
        if (a.Parameters[static_cast<std::size_t>(j)].InBase) mask |= std::uint64_t{1} << j;
    return mask;
}

ConfigJson adapterToJson(std::size_t index, const Adapter& a) {
    // The keys written here are those adapterFromJson accepts; index is the adapter's position in
    // the list.
    return {{"index", index},
            {"code", a.Attributes.Code},
            {"class", className(a)},
            {"caption", a.Attributes.Caption},
            {"address", a.Address},
            {"channel", a.Channel},
            {"channel_extra", a.ChannelExtra},
            {"timeout", a.Timeout},
            {"attempts", a.Attempts},
            {"baud_index", a.BaudIndex},
            {"line_code_a", a.LineCodeA},
            {"line_code_b", a.LineCodeB},
            {"line_flag", a.LineFlag},
            {"settings", a.Settings},
            {"in_base", selectionMask(a)}};
}

// The adapter's integer members by key; the descriptor decides what fits.
struct AdapterInteger {
    std::string_view key;
    // The largest accepted value; adapterFromJson uses 0 as the smallest for every entry.
    long long max;
    std::function<void(Adapter&, long long)> set;
};

const std::vector<AdapterInteger>& adapterIntegers() {
    // Built once on first use; each value is checked against its max before the setter narrows it.
    static const std::vector<AdapterInteger> list{
        {"address", 255, [](Adapter& a, long long v) { a.Address = static_cast<std::uint8_t>(v); }},
        {"channel", 255, [](Adapter& a, long long v) { a.Channel = static_cast<std::uint8_t>(v); }},
        {"channel_extra", 255,
         [](Adapter& a, long long v) { a.ChannelExtra = static_cast<int>(v); }},
        {"timeout", 255, [](Adapter& a, long long v) { a.Timeout = static_cast<std::uint8_t>(v); }},
        {"attempts", 255,
         [](Adapter& a, long long v) { a.Attempts = static_cast<std::uint8_t>(v); }},
        {"baud_index", 255,
         [](Adapter& a, long long v) { a.BaudIndex = static_cast<std::uint8_t>(v); }},
        {"line_code_a", 255, [](Adapter& a, long long v) { a.LineCodeA = static_cast<int>(v); }},
        {"line_code_b", 255, [](Adapter& a, long long v) { a.LineCodeB = static_cast<int>(v); }},
        {"line_flag", 255,
         [](Adapter& a, long long v) { a.LineFlag = static_cast<std::uint8_t>(v); }},
    };
    return list;
}

std::unique_ptr<Adapter> adapterFromJson(TConcentratorModel registry, std::size_t index,
                                         const ConfigJson& v, TAdaptersEprom& owner) {
    // Prefix for every refusal about this adapter, as in "adapters[3].code".
    const std::string where = "adapters[" + std::to_string(index) + "]";
    if (!v.is_object()) refuse(where, "an object expected");
    static constexpr std::array Known{"index",     "code",       "class",         "caption",
                                      "address",   "channel",    "channel_extra", "timeout",
                                      "attempts",  "baud_index", "line_code_a",   "line_code_b",
                                      "line_flag", "settings",   "in_base"};
    // Unknown keys are refused before anything is created, so a misspelt key is reported rather
    // than quietly left at its default.
    for (const auto& [key, value] : v.items())
        if (std::find(Known.begin(), Known.end(), key) == Known.end())
            refuse(where, "unknown key \"" + key + "\"");
    // index is optional, but when given it must equal the adapter's position; a list reordered by
    // hand is refused rather than renumbered.
    if (v.contains("index") &&
        JsonInteger(v["index"], where + ".index", 0, 1 << 16) != static_cast<long long>(index))
        refuse(where + ".index", "the adapters must be listed in descriptor order");
    if (!v.contains("code")) refuse(where, "no \"code\"");
    // The code selects the adapter class registered for it under this model's registry, and the
    // adapter is created with the owning configuration.
    auto adapter = CreateDescriptorAdapter(
        registry, static_cast<int>(JsonInteger(v["code"], where + ".code", 0, 255)), &owner);
    // class is only a check: when present and not null it must match the registered class's name,
    // which is null for an adapter without one.
    if (v.contains("class") && !v["class"].is_null() && v["class"] != className(*adapter))
        refuse(where + ".class", "the code " + std::to_string(adapter->Attributes.Code) +
                                     " is registered for " + className(*adapter).dump());
    // Integer keys left out keep the values the created adapter starts with.
    for (const AdapterInteger& field : adapterIntegers())
        if (v.contains(field.key))
            field.set(*adapter, JsonInteger(v[field.key], where + "." + std::string(field.key), 0,
                                            field.max));
    if (v.contains("settings")) {
        const auto bytes =
            v["settings"].is_string() ? fromHex(v["settings"].get<std::string>()) : std::nullopt;
        // The settings must decode to exactly half of SettingsLength bytes, since that length
        // counts hex digits.
        if (!bytes || bytes->size() != TZereda44102SeriesAdapter::SettingsLength / 2)
            refuse(where + ".settings", "42 hex digits expected");
        adapter->Settings = toHex(*bytes);
    }
    if (v.contains("in_base")) {
        const auto& mask = v["in_base"];
        // Accepts an unsigned or a non-negative integer, so the mask can use all 64 bits; a float
        // or a negative number is refused.
        if (!mask.is_number_unsigned() && !(mask.is_number_integer() && mask.get<long long>() >= 0))
            refuse(where + ".in_base", "a non-negative integer expected");
        const auto bits = mask.get<std::uint64_t>();
        // The mask replaces the whole selection: all parameters are cleared, then each set bit
        // marks one. With a Count of 3, an in_base of 8 is refused at bit 3.
        adapter->ClearInBase();
        for (int j = 0; j < 64; ++j) {
            if ((bits >> j & 1) == 0) continue;
            if (j >= adapter->Count)
                refuse(where + ".in_base", "bit " + std::to_string(j) + ": the adapter has " +
                                               std::to_string(adapter->Count) + " parameters");
            adapter->Parameters[static_cast<std::size_t>(j)].InBase = 1;
        }
    }
    // The caption is recomputed here; a caption key in the JSON is accepted but not read.
    adapter->UpdateCaption();
    return adapter;
}

ConfigJsonField adaptersField(TConcentratorModel registry) {
    return {"adapters",
            [](const TCustomEprom& e) {
                ConfigJson list = ConfigJson::array();
                const auto& adapters = dynamic_cast<const TAdaptersEprom&>(e).Adapters;
                for (std::size_t i = 0; i < adapters.size(); ++i)
                    list.push_back(adapterToJson(i, *adapters[i]));
                return list;
            },
            [registry](TCustomEprom& e, const ConfigJson& v) {
                // The new list is built in full before it replaces Adapters, so a refused adapter
                // leaves the configuration's adapters as they were.
                auto& owner = dynamic_cast<TAdaptersEprom&>(e);
                if (!v.is_array()) refuse("adapters", "an array expected");
                TAdaptersEprom::AdapterList list;
                for (std::size_t i = 0; i < v.size(); ++i)
                    list.push_back(adapterFromJson(registry, i, v[i], owner));
                owner.Adapters = std::move(list);
            }};
}

// A model joins the JSON form with one entry here naming its configuration class and the
// function, in a file of its own, that lists its fields.
const std::array Models{
    ConfigJsonModel{zereda::Model::Zereda44102, "4410.2", TConcentratorModel::Zereda44102,
                    [] { return std::make_unique<TZereda44102Eprom>(); },
                    [] { return Zereda44102JsonFields(TConcentratorModel::Zereda44102); }},
    ConfigJsonModel{zereda::Model::Zereda44102RC, "4410.2RC", TConcentratorModel::Zereda44102RC,
                    [] { return std::make_unique<TZereda44102RCEprom>(); },
                    [] { return Zereda44102RCJsonFields(); }},
};

}  // namespace

long long JsonInteger(const ConfigJson& value, std::string_view key, long long min, long long max) {
    const bool integer = value.is_number_integer() || value.is_number_unsigned();
    // Booleans, floats and strings fail the integer test. An unsigned value above max is refused
    // before get<long long>, which cannot hold values beyond its range. With min 0 and max 255, a
    // value of 300 gives "300 is out of range 0..255".
    if (!integer || (value.is_number_unsigned() &&
                     value.get<unsigned long long>() > static_cast<unsigned long long>(max)))
        refuse(key, "an integer " + std::to_string(min) + ".." + std::to_string(max) + " expected");
    const long long v = value.get<long long>();
    // The signed comparison covers negative values, which the unsigned check above never sees.
    if (v < min || v > max)
        refuse(key, std::to_string(v) + " is out of range " + std::to_string(min) + ".." +
                        std::to_string(max));
    return v;
}

ConfigJson JsonDate(TDateTime date) {
    // A date of 0 means none and shows as null.
    if (date == 0) return nullptr;
    return FormatDateTime(date);
}

TDateTime JsonToDate(const ConfigJson& value, std::string_view key) {
    // null maps back to 0, the none value that JsonDate writes as null.
    if (value.is_null()) return 0;
    const auto date = value.is_string() ? ParseDateTime(value.get<std::string>()) : std::nullopt;
    if (!date) refuse(key, "\"YYYY-MM-DD HH:MM:SS\" or null expected");
    return *date;
}

ConfigJson JsonTimeOfDay(TDateTime time) {
    // A negative time is the none value; only the hour and minute are shown, and the seconds are
    // dropped.
    if (time < 0) return nullptr;
    const DateTimeFields f = DecodeDateTime(time);
    // Eight bytes hold "HH:MM" and its terminator; snprintf truncates rather than overflow.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", f.hour, f.minute);
    return text;
}

TDateTime JsonToTimeOfDay(const ConfigJson& v, std::string_view key) {
    // null is the none value and maps to -1, which JsonTimeOfDay shows as null.
    if (v.is_null()) return -1;
    int hour = 0;
    int minute = 0;
    char end = 0;
    // sscanf returns 2 only when nothing follows the minutes. "8:05" gives hour 8 and minute 5,
    // while "08:30x" also fills end and returns 3, which is refused.
    if (!v.is_string() ||
        std::sscanf(v.get<std::string>().c_str(), "%2d:%2d%c", &hour, &minute, &end) != 2 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59)
        refuse(key, "\"HH:MM\" or null expected");
    return TimeOfDay(hour, minute);
}

ConfigJson JsonText(std::string_view cp1251) {
    return Cp1251ToUtf8(cp1251);
}

std::string JsonToText(const ConfigJson& value, std::string_view key) {
    if (!value.is_string()) refuse(key, "a text expected");
    // The exact conversion gives no bytes when a character has no 1251 code, so text is never
    // altered silently.
    auto bytes = Utf8ToCp1251Exact(value.get<std::string>());
    if (!bytes) refuse(key, "a character that code page 1251 lacks");
    return *bytes;
}

std::vector<ConfigJsonField> Zereda44102JsonFields(TConcentratorModel registry) {
    // This order is the key order ConfigurationToJson writes. The adapters must stay last, because
    // the 4410.2RC list inserts its fields before the final entry.
    return {
        IntegerField<E>("serial_number", &E::SerialNumber, 0, 65535),
        IntegerField<E>("net_number", &E::NetNumber, 0, 255),
        IntegerField<E>("polls_per_hour", &E::PollsPerHour, 0, 255),
        BoolField<E>("poll_flag", &E::PollFlag),
        IntegerField<E>("ram_size", &E::RamSize, 0, 255),
        IntegerField<E>("max_records", &E::MaxRecords, 0, 65535),
        IntegerField<E>("report_period", &E::ReportPeriod, 0, 255),
        IntegerField<E>("speed_index", &E::SpeedIndex, 0, 255),
        IntegerField<E>("adapter_count", &E::AdapterCount, 0, 255),
        IntegerField<E>("record_length", &E::RecordLength, 0, 65535),
        scheduleField(),
        scheduleMarksField(),
        IntegerField<E>("schedule_count", &E::ScheduleCount, 0, 1000),
        BoolField<E>("has_text", &E::HasText),
        IntegerField<E>("text_param", &E::TextParam, 0, 255),
        IntegerField<E>("text_period", &E::TextPeriod, 0, 1 << 30),
        TextField<E>("text", &E::Text),
        passwordField(),
        IntegerField<E>("clock_correction", &E::ClockCorrection, -(1 << 30), 1 << 30),
        DateField<E>("winter_switch", &E::WinterSwitch),
        DateField<E>("summer_switch", &E::SummerSwitch),
        IntegerField<E>("speed_flag", &E::SpeedFlag, 0, 255),
        IntegerField<E>("speed_mode", &E::SpeedMode, 0, 255),
        IntegerField<E>("dealer_index", &E::DealerIndex, 0, 255),
        IntegerField<E>("dealer_flag", &E::DealerFlag, 0, 255),
        IntegerField<E>("dealer_mode", &E::DealerMode, 0, 255),
        adaptersField(registry),
    };
}

std::span<const ConfigJsonModel> ConfigJsonModels() {
    return Models;
}

const ConfigJsonModel& ConfigJsonModelOf(zereda::Model model) {
    // Searches Models for an entry with this model; when none has it, a ConfigJsonError is thrown.
    for (const ConfigJsonModel& m : Models)
        if (m.model == model) return m;
    throw ConfigJsonError("the JSON form does not know this model");
}

ConfigJson ConfigurationToJson(const ConfigJsonModel& model, const TCustomEprom& eprom) {
    // ordered_json keeps insertion order, so "model" comes first and the fields follow in list
    // order.
    ConfigJson json{{"model", model.name}};
    for (const ConfigJsonField& f : model.fields()) json[std::string(f.key)] = f.show(eprom);
    return json;
}

void ConfigurationFromJson(const ConfigJsonModel& model, const ConfigJson& json,
                           TCustomEprom& eprom) {
    if (!json.is_object()) throw ConfigJsonError("one JSON object expected");
    // The list is built once per call, since each call to fields() constructs it anew.
    const auto fields = model.fields();
    // Keys are applied in the JSON's order, so a refusal partway leaves the earlier fields already
    // stored in the configuration.
    for (const auto& [key, value] : json.items()) {
        if (key == "model") {
            // "model" must equal the model's name exactly, as "4410.2RC"; here it selects nothing
            // and only confirms.
            if (value != model.name)
                refuse("model", value.dump() + " given for the model " + std::string(model.name));
            continue;
        }
        const auto f = std::find_if(fields.begin(), fields.end(),
                                    [&key](const ConfigJsonField& f) { return f.key == key; });
        if (f == fields.end()) refuse(key, "unknown key");
        f->take(eprom, value);
    }
}

}  // namespace voz::cli
