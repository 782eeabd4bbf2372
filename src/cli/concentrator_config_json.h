#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "adapters/adapter_registry.h"
#include "devices/date_time.h"
#include "devices/eprom.h"
#include "devices/zereda_requests.h"

namespace voz::cli {

using ConfigJson = nlohmann::ordered_json;

// A JSON value that cannot become a configuration field; what() names the key and the reason.
class ConfigJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One configuration field in the JSON form: its key (the field's name in snake case), how its
// value is shown and how it is taken back into a configuration.
struct ConfigJsonField {
    std::string_view key;
    std::function<ConfigJson(const TCustomEprom&)> show;
    std::function<void(TCustomEprom&, const ConfigJson&)> take;
};

// A concentrator model in the JSON form: its configuration class and its fields in order.
struct ConfigJsonModel {
    zereda::Model model;
    std::string_view name;
    TConcentratorModel registry;
    std::function<std::unique_ptr<TCustomEprom>()> create;
    std::function<std::vector<ConfigJsonField>()> fields;
};

// --- building blocks of a model's fields; E is the configuration class, the member may be
// one of its bases' ---

// The integer at `key` of a JSON value, within min..max.
long long JsonInteger(const ConfigJson& value, std::string_view key, long long min, long long max);
// A date "YYYY-MM-DD HH:MM:SS", null for 0 (none).
ConfigJson JsonDate(TDateTime date);
TDateTime JsonToDate(const ConfigJson& value, std::string_view key);
// A time of day "HH:MM", null for a negative time (none), and back.
ConfigJson JsonTimeOfDay(TDateTime time);
TDateTime JsonToTimeOfDay(const ConfigJson& value, std::string_view key);
// A text of code-page 1251 bytes as UTF-8, and back; characters 1251 lacks are refused.
ConfigJson JsonText(std::string_view cp1251);
std::string JsonToText(const ConfigJson& value, std::string_view key);

template <class E, class T, class Base>
ConfigJsonField IntegerField(std::string_view key, T Base::*member, long long min, long long max) {
    return {key,
            [member](const TCustomEprom& e) {
                return ConfigJson(static_cast<long long>(dynamic_cast<const E&>(e).*member));
            },
            [key, member, min, max](TCustomEprom& e, const ConfigJson& v) {
                dynamic_cast<E&>(e).*member = static_cast<T>(JsonInteger(v, key, min, max));
            }};
}

template <class E, class Base>
ConfigJsonField BoolField(std::string_view key, bool Base::*member) {
    return {
        key,
        [member](const TCustomEprom& e) { return ConfigJson(dynamic_cast<const E&>(e).*member); },
        [key, member](TCustomEprom& e, const ConfigJson& v) {
            if (!v.is_boolean())
                throw ConfigJsonError(std::string(key) + ": true or false expected");
            dynamic_cast<E&>(e).*member = v.get<bool>();
        }};
}

template <class E>
ConfigJsonField DateField(std::string_view key, TDateTime E::*member) {
    return {key,
            [member](const TCustomEprom& e) { return JsonDate(dynamic_cast<const E&>(e).*member); },
            [key, member](TCustomEprom& e, const ConfigJson& v) {
                dynamic_cast<E&>(e).*member = JsonToDate(v, key);
            }};
}

template <class E>
ConfigJsonField TextField(std::string_view key, std::string E::*member) {
    return {key,
            [member](const TCustomEprom& e) { return JsonText(dynamic_cast<const E&>(e).*member); },
            [key, member](TCustomEprom& e, const ConfigJson& v) {
                dynamic_cast<E&>(e).*member = JsonToText(v, key);
            }};
}

// The fields of the 4410.2 configuration, the adapters last. A model whose configuration
// extends it appends its own fields to these in a file of its own.
std::vector<ConfigJsonField> Zereda44102JsonFields(TConcentratorModel registry);

// Every model the JSON form knows.
std::span<const ConfigJsonModel> ConfigJsonModels();
const ConfigJsonModel& ConfigJsonModelOf(zereda::Model model);

// One object with a key per field.
ConfigJson ConfigurationToJson(const ConfigJsonModel& model, const TCustomEprom& eprom);
// Throws ConfigJsonError for an unknown key or a value a field cannot hold; keys left out keep
// the configuration's value.
void ConfigurationFromJson(const ConfigJsonModel& model, const ConfigJson& json,
                           TCustomEprom& eprom);

}  // namespace voz::cli
